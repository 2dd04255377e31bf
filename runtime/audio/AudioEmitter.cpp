/*
 * Keeps an emitter's place, pitch and falloff in the handle, so they can be set before anything
 * plays: apply() passes them to running voices, play() to a new one. An id of 0 marks an empty
 * handle, and the audio is held weakly.
 */
#include "runtime/audio/AudioEmitter.h"

#include "runtime/audio/Audio.h"

namespace rt {

AudioEmitter::AudioEmitter(AudioEmitter&& other) noexcept
    : audio_(std::move(other.audio_)), id_(other.id_), params_(other.params_) {
  // Keeps the moved-from handle's destructor from stopping voices that now belong to this one.
  other.id_ = 0;
}

AudioEmitter& AudioEmitter::operator=(AudioEmitter&& other) noexcept {
  if (this != &other) {
    // Stops the old emitter's voices while its id is still known.
    reset();
    audio_ = std::move(other.audio_);
    id_ = other.id_;
    params_ = other.params_;
    other.id_ = 0;
  }
  return *this;
}

AudioEmitter::~AudioEmitter() { reset(); }

void AudioEmitter::reset() {
  if (id_ == 0) return;
  if (auto audio = audio_.lock()) audio->release_emitter(id_);
  id_ = 0;
  audio_.reset();
}

void AudioEmitter::set_position(double x, double y, double z) {
  params_.x = x;
  params_.y = y;
  params_.z = z;
  apply();
}

void AudioEmitter::set_pitch(double pitch) {
  params_.pitch = pitch;
  apply();
}

void AudioEmitter::set_falloff(double reference, double maximum, double factor) {
  params_.reference = reference;
  params_.maximum = maximum;
  params_.falloff = factor;
  apply();
}

VoiceId AudioEmitter::play(SoundId sound, bool loop, int priority) {
  auto audio = audio_.lock();
  if (!audio || id_ == 0) return kNoVoice;
  return audio->start_voice(sound, loop, priority, id_, &params_);
}

void AudioEmitter::apply() {
  if (id_ == 0) return;
  if (auto audio = audio_.lock()) audio->place_emitter(id_, params_);
}

}  // namespace rt
