#pragma once
#include <cstdint>
#include <memory>

#include "runtime/audio/SoundTypes.h"

namespace rt {

class Audio;

// A point in the room that sounds play from, heard by the listener through the linear
// distance model. Owned by its maker: destroying it stops its voices. Outliving the audio
// does no harm.
class AudioEmitter {
 public:
  AudioEmitter() = default;
  AudioEmitter(AudioEmitter&& other) noexcept;
  AudioEmitter& operator=(AudioEmitter&& other) noexcept;
  ~AudioEmitter();
  explicit operator bool() const { return id_ != 0; }
  void reset();

  void set_position(double x, double y, double z = 0);
  void set_pitch(double pitch);
  double pitch() const { return params_.pitch; }
  // reference: full gain up to here; maximum: silent from here; factor: the slope's scale.
  void set_falloff(double reference, double maximum, double factor);
  const EmitterParams& params() const { return params_; }

  // Sounds played here are mixed down to mono, since only mono is heard by position.
  VoiceId play(SoundId sound, bool loop = false, int priority = 0);

 private:
  friend class Audio;
  AudioEmitter(std::weak_ptr<Audio> audio, std::uint64_t id) : audio_(std::move(audio)), id_(id) {}
  void apply();
  std::weak_ptr<Audio> audio_;
  std::uint64_t id_ = 0;
  EmitterParams params_;
};

}  // namespace rt
