/*
 * Flips the sound and music flags in FrameState, calls set_setting once they are changed, then
 * starts or stops the background music to match. Both buttons show their flag as the image frame,
 * so image_speed is 0 to hold the picture still.
 */
#include "frame/buttons/btnSound.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "frame/stores/stores.h"
#include "runtime/core/World.h"

namespace frame {

void switch_background_music(rt::World& world, bool on) {
  if (!on) return sound_stop(world, kBackgroundMusic);
  // Asking first keeps a second copy of the track from starting over the one that plays.
  if (!sound_is_playing(world, kBackgroundMusic)) snd(world, kBackgroundMusic, 1, 1);
}

void btnSound::on_create() {
  btn::on_create();
  sprite_index = sprite_named(world(), "spr_btnSound");
  image_speed = 0;
  image_index = world().state<FrameState>().sound;
}

void btnSound::click() {
  rt::World& w = world();
  auto& s = w.state<FrameState>();
  s.sound = s.sound ? 0 : 1;
  // Music takes the new sound value whatever it was before: sound 1 with music 0 becomes 0 and 0,
  // then 1 and 1 on the next click.
  s.music = s.sound;
  image_index = s.sound;
  w.each<btnMusic>([&](btnMusic& m) { m.image_index = s.music; });
  set_setting(w);
  switch_background_music(w, s.sound == 1);
}

void btnMusic::on_create() {
  btn::on_create();
  sprite_index = sprite_named(world(), "spr_btnMusic");
  image_speed = 0;
  image_index = world().state<FrameState>().music;
}

void btnMusic::touch_down() {
  if (world().state<FrameState>().sound == 0) return;
  btn::touch_down();
}

void btnMusic::click() {
  rt::World& w = world();
  auto& s = w.state<FrameState>();
  s.music = s.music ? 0 : 1;
  image_index = s.music;
  set_setting(w);
  switch_background_music(w, s.music == 1);
}

}  // namespace frame
