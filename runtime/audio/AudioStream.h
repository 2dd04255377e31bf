#pragma once
#include <memory>

#include "runtime/audio/SoundTypes.h"

namespace rt {

class Audio;

// A clip streamed from its file, owned by whoever opened it: play its sound() like any other;
// destroying the handle stops its voices and frees it. Outliving the audio does no harm.
class AudioStream {
 public:
  AudioStream() = default;
  AudioStream(AudioStream&& other) noexcept;
  AudioStream& operator=(AudioStream&& other) noexcept;
  ~AudioStream();

  SoundId sound() const { return sound_; }
  explicit operator bool() const { return sound_ != kNoSound; }
  void reset();

 private:
  friend class Audio;
  AudioStream(std::weak_ptr<Audio> audio, SoundId sound) : audio_(std::move(audio)), sound_(sound) {}
  std::weak_ptr<Audio> audio_;
  SoundId sound_ = kNoSound;
};

}  // namespace rt
