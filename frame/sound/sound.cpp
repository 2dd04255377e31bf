#include "frame/sound/sound.h"

#include "frame/FramePlatform.h"
#include "frame/FrameState.h"
#include "runtime/core/World.h"

namespace frame {

long long snd(rt::World& world, int sound, int loop, int priority, bool queued) {
  auto& s = world.state<FrameState>();
  if (s.sound == 0) return kNoSound;
  if (sound == kBackgroundMusic && s.music == 0) return kNoSound;
  auto& play = world.state<FramePlatform>().play_sound;
  if (!play) return kNoSound;
  long long playing = play(sound, loop != 0, priority);
  if (queued && playing != kNoSound && sound != kBackgroundMusic) ss_add(world, playing);
  return playing;
}

bool sound_is_playing(rt::World& world, int sound) {
  auto& hook = world.state<FramePlatform>().sound_playing;
  return hook && hook(sound);
}

void sound_stop(rt::World& world, int sound) {
  if (auto& hook = world.state<FramePlatform>().stop_sound) hook(sound);
}

void ss_add(rt::World& world, long long playing) {
  world.state<FrameState>().sound_session.push_back(playing);
}

void ss_stop(rt::World& world) {
  auto& session = world.state<FrameState>().sound_session;
  if (auto& stop = world.state<FramePlatform>().stop_playing)
    for (long long p : session) stop(p);
  session.clear();
}

}  // namespace frame
