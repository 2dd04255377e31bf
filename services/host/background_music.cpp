/*
 * Compares what the two switches ask for with what is playing, and acts only when they differ.
 */
#include "services/host/background_music.h"

#include "frame/FrameState.h"
#include "frame/screens/room_numbers.h"
#include "frame/sound/sound.h"
#include "runtime/core/World.h"

namespace services {

void keep_background_music(rt::World& world) {
  const int room = world.room();
  if (room == frame::room::start_room || room == frame::room::free_res_room) return;
  const auto& s = world.state<frame::FrameState>();
  const bool wanted = s.sound != 0 && s.music != 0;
  const bool playing = frame::sound_is_playing(world, frame::kBackgroundMusic);
  if (!wanted && playing) frame::sound_stop(world, frame::kBackgroundMusic);
  // Starting only when nothing plays keeps a running track from beginning again or sounding twice.
  if (wanted && !playing) frame::snd(world, frame::kBackgroundMusic, 1, 1);
}

}  // namespace services
