/*
 * Moves and frees the handle of a streamed clip: moving empties the source handle, and reset()
 * closes the sound and then forgets its id, so a second reset does nothing.
 */
#include "runtime/audio/AudioStream.h"

#include "runtime/audio/Audio.h"

namespace rt {

AudioStream::AudioStream(AudioStream&& other) noexcept
    : audio_(std::move(other.audio_)), sound_(other.sound_) {
  other.sound_ = kNoSound;
}

AudioStream& AudioStream::operator=(AudioStream&& other) noexcept {
  if (this != &other) {
    reset();
    audio_ = std::move(other.audio_);
    sound_ = other.sound_;
    other.sound_ = kNoSound;
  }
  return *this;
}

AudioStream::~AudioStream() { reset(); }

void AudioStream::reset() {
  if (sound_ == kNoSound) return;
  if (auto audio = audio_.lock()) audio->close_stream(sound_);
  sound_ = kNoSound;
  audio_.reset();
}

}  // namespace rt
