#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/AudioEmitter.h"
#include "runtime/audio/AudioStream.h"
#include "runtime/audio/SoundBank.h"
#include "runtime/audio/SoundTypes.h"

namespace rt {

class AudioDevice;
class Log;
class Voice;

// Everything the game hears: sounds by id, streams, emitters and the listener, on one OpenAL
// output. Without an output (none asked for, or none found) every call still works and nothing
// is heard: plays give kNoVoice, positions read 0.
//
// The listener faces (0, 0, 1) with up (0, -1, 0), so room x and y map onto the screen, and
// distances fall off with the linear model in its unclamped form: full gain up to an emitter's
// reference distance, silence from its maximum distance on.
class Audio : public std::enable_shared_from_this<Audio> {
 public:
  enum class Output { loopback, system, none };
  struct Options {
    Output output = Output::loopback;
    std::string device;  // system output: the device name, empty for the default
    int loopback_rate = 48000;
  };
  // At most this many voices play at once; a further play takes the voice of lowest priority
  // when that is lower than its own.
  static constexpr int kMaxVoices = 32;

  // Logs one line when the output cannot be opened, and then runs silent.
  static std::shared_ptr<Audio> create(const Options& options, Log* log);
  // The output alone (none with *error set): opening it may take a while, and needs no
  // other part of the game, so it can be done on a thread of its own.
  static std::unique_ptr<AudioDevice> open_output(const Options& options, std::string* error);
  // Plays on an output opened before; none (with error, logged) runs silent.
  static std::shared_ptr<Audio> create(std::unique_ptr<AudioDevice> output, const std::string& error, Log* log);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool silent() const { return !device_; }

  // --- sounds ---
  void add_sound(SoundId id, std::string name, std::filesystem::path file);
  SoundId find_sound(std::string_view name) const { return bank_.find(name); }
  // An Ogg Vorbis file played by streaming; the handle frees it. Empty when the file is not a
  // playable clip (one log line).
  AudioStream open_stream(const std::filesystem::path& file);

  // --- voices ---
  // Higher priority wins a voice when all are busy.
  VoiceId play(SoundId sound, bool loop = false, int priority = 0);
  void stop(VoiceId voice);
  void stop_sound(SoundId sound);  // every voice of the sound
  void stop_all();
  // Paused voices count as playing.
  bool is_playing(VoiceId voice) const;
  bool is_sound_playing(SoundId sound) const;
  bool is_sound_paused(SoundId sound) const;
  void pause_all();
  void resume_all();
  void resume_sound(SoundId sound);
  void set_gain(VoiceId voice, double gain);
  double gain(VoiceId voice) const;  // 0 for a voice that is not playing
  // Seconds into the clip; 0 once it has ended or for a voice that never played.
  double position(VoiceId voice) const;
  int voice_count() const { return static_cast<int>(voices_.size()); }

  // --- space ---
  AudioEmitter make_emitter();
  void set_listener(double x, double y, double z = 0);

  // Once a frame: refills streams, mixes one frame's worth of a loopback output (its rate
  // over fps, the remainder carried to later frames), and lets go of voices that have ended.
  void update(int fps);
  int sample_rate() const;
  // The stereo samples the last update mixed (loopback output only), interleaved.
  const std::vector<float>& last_mix() const { return mix_; }

 private:
  friend class AudioEmitter;
  friend class AudioStream;
  Audio(std::unique_ptr<AudioDevice> device, Log* log);

  // Makes this output's context current; false when there is none.
  bool ready() const;
  VoiceId start_voice(SoundId sound, bool loop, int priority, std::uint64_t emitter,
                      const EmitterParams* place);
  unsigned take_source(int priority);
  Voice* voice(VoiceId id) const;
  void release(std::size_t index);
  void close_stream(SoundId sound);
  void place_emitter(std::uint64_t emitter, const EmitterParams& params);
  void release_emitter(std::uint64_t emitter);

  std::unique_ptr<AudioDevice> device_;
  Log* log_;
  SoundBank bank_;
  std::vector<unsigned> free_sources_;
  std::vector<unsigned> all_sources_;
  std::vector<std::unique_ptr<Voice>> voices_;
  VoiceId next_voice_ = 1;
  std::uint64_t next_emitter_ = 1;
  long long rate_carry_ = 0;
  std::vector<float> mix_;
};

}  // namespace rt
