#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "runtime/audio/SoundTypes.h"

namespace rt {

class Log;

// The sounds the game can play, by id: where each one's file is, and, once it has been played,
// either its decoded samples in OpenAL buffers or the note that it is long enough to stream.
class SoundBank {
 public:
  // Clips longer than this are streamed from their file at every play instead of decoded whole.
  static constexpr double kStreamAboveSeconds = 10;
  // Streams opened at run time take ids from here up, clear of every manifest number.
  static constexpr SoundId kFirstRuntimeId = 1000000;

  struct Sound {
    std::string name;
    std::filesystem::path file;
    enum class Kind { unread, whole, streamed, broken } kind = Kind::unread;
    int rate = 0;
    int channels = 0;
    std::int64_t frames = 0;
    unsigned buffer = 0;       // the decoded clip, in the file's channels
    unsigned mono_buffer = 0;  // made on first use by an emitter: only mono is heard by position
  };

  SoundBank() = default;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;
  // Deletes the buffers; the owner has stopped every voice that used them.
  ~SoundBank();

  void add(SoundId id, std::string name, std::filesystem::path file);
  SoundId add_runtime(std::filesystem::path file);
  // Deletes the sound's buffers; its voices must be stopped first.
  void remove(SoundId id);
  SoundId find(std::string_view name) const;
  bool contains(SoundId id) const { return sounds_.count(id) > 0; }

  // Reads the file's header, and the whole clip when it is short; false (one log line per
  // sound) when the sound is unknown or its file cannot be played.
  const Sound* prepare(SoundId id, Log* log);
  // The decoded buffer for a whole clip, mono for emitters; 0 when it cannot be made.
  unsigned buffer(SoundId id, bool mono, Log* log);

 private:
  bool decode(Sound& sound, bool mono, Log* log);
  std::map<SoundId, Sound> sounds_;
  SoundId next_runtime_id_ = kFirstRuntimeId;
};

}  // namespace rt
