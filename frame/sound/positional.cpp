/*
 * Wraps backend emitters and streamed clips in move-only owners that free their handle once. A
 * handle of -1 means empty: moving out leaves the source so, and reset, which the destructors and
 * move assignments use, can be repeated. Both classes keep a plain pointer to the world, so they
 * must be destroyed or emptied before it goes.
 */
#include "frame/sound/positional.h"

#include <string>
#include <utility>

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/sound/sound.h"
#include "runtime/core/World.h"

namespace frame {

SoundEmitter::SoundEmitter(rt::World& world) : world_(&world), id_(backend(world).make_emitter()) {}

SoundEmitter::SoundEmitter(SoundEmitter&& other) noexcept
    : world_(std::exchange(other.world_, nullptr)), id_(std::exchange(other.id_, -1)), place_(other.place_) {}

SoundEmitter& SoundEmitter::operator=(SoundEmitter&& other) noexcept {
  // Without this check a self-move would free the very emitter it is to keep.
  if (this != &other) {
    reset();
    world_ = std::exchange(other.world_, nullptr);
    id_ = std::exchange(other.id_, -1);
    place_ = other.place_;
  }
  return *this;
}

SoundEmitter::~SoundEmitter() { reset(); }

void SoundEmitter::reset() {
  if (world_ && id_ >= 0) backend(*world_).free_emitter(id_);
  id_ = -1;
}

void SoundEmitter::set_position(double x, double y) {
  // Stored even while empty, so params() reports the values asked for when there is no audio
  // device.
  place_.x = x;
  place_.y = y;
  if (*this) backend(*world_).place_emitter(id_, x, y);
}

void SoundEmitter::set_pitch(double pitch) {
  place_.pitch = pitch;
  if (*this) backend(*world_).set_emitter_pitch(id_, pitch);
}

void SoundEmitter::set_falloff(double reference, double maximum, double factor) {
  place_.reference = reference;
  place_.maximum = maximum;
  place_.falloff = factor;
  if (*this) backend(*world_).set_emitter_falloff(id_, reference, maximum, factor);
}

long long SoundEmitter::play(int sound, bool loop, int priority) {
  if (!*this) return kNoSound;
  const auto& s = world_->state<FrameState>();
  if (s.sound == 0 || (sound == kBackgroundMusic && s.music == 0)) return kNoSound;
  // The voice is not entered in sound_session, as snd can do, so ss_stop does not end it.
  return backend(*world_).play_at(id_, sound, loop, priority);
}

SoundStream::SoundStream(rt::World& world, std::string_view data_path)
    : world_(&world), sound_(backend(world).open_stream(std::string(data_path))) {}

SoundStream::SoundStream(SoundStream&& other) noexcept
    : world_(std::exchange(other.world_, nullptr)), sound_(std::exchange(other.sound_, -1)) {}

SoundStream& SoundStream::operator=(SoundStream&& other) noexcept {
  if (this != &other) {
    // The old clip is closed before the new one is taken over.
    reset();
    world_ = std::exchange(other.world_, nullptr);
    sound_ = std::exchange(other.sound_, -1);
  }
  return *this;
}

SoundStream::~SoundStream() { reset(); }

void SoundStream::reset() {
  if (world_ && sound_ >= 0) backend(*world_).close_stream(sound_);
  sound_ = -1;
}

void set_listener(rt::World& world, double x, double y) { backend(world).set_listener(x, y); }

}  // namespace frame
