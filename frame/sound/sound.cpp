/*
 * Starts sounds subject to the player's switches and hands the other calls to the backend. Effects
 * started with queued are remembered in sound_session until ss_stop stops them together. Two kinds
 * of number are in use: sound_stop takes a sound number, while ss_add and ss_stop work on the
 * voice that snd returned.
 */
#include "frame/sound/sound.h"

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "runtime/core/World.h"

namespace frame {

long long snd(rt::World& world, int sound, int loop, int priority, bool queued) {
  auto& s = world.state<FrameState>();
  // The switches are read only at the start, so turning one off does not by itself silence what
  // already plays.
  if (s.sound == 0) return kNoSound;
  if (sound == kBackgroundMusic && s.music == 0) return kNoSound;
  long long playing = backend(world).play_sound(sound, loop != 0, priority);
  if (playing < 0) return kNoSound;
  if (queued && playing != kNoSound && sound != kBackgroundMusic) ss_add(world, playing);
  return playing;
}

bool sound_is_playing(rt::World& world, int sound) {
  return backend(world).sound_playing(sound);
}

void sound_stop(rt::World& world, int sound) {
  backend(world).stop_sound(sound);
}

void sound_pause_all(rt::World& world) { backend(world).pause_all_sounds(); }

void sound_resume_all(rt::World& world) { backend(world).resume_all_sounds(); }

void sound_resume(rt::World& world, int sound) { backend(world).resume_sound(sound); }

bool sound_is_paused(rt::World& world, int sound) { return backend(world).sound_paused(sound); }

void sound_stop_all(rt::World& world) { backend(world).stop_all_sounds(); }

void ss_add(rt::World& world, long long playing) {
  world.state<FrameState>().sound_session.push_back(playing);
}

void ss_stop(rt::World& world) {
  auto& session = world.state<FrameState>().sound_session;
  for (long long p : session) backend(world).stop_playing(p);
  session.clear();
}

}  // namespace frame
