/*
 * Makes a machine light start dark and then change at random times. Timer 0 drives it: each firing
 * picks a picture frame and arms the timer again, and the first also swaps the dark sprite for the
 * lit one.
 */
#include "menus/claw/prize_claw_machine_light.h"

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/World.h"

namespace menus::claw {

namespace {
int frame_count(rt::World& w, int sprite) {
  auto info = frame::image_info(w, sprite);
  // At least 1, so the range 0 to count - 1 stays valid when the sprite's size is unknown.
  return info && info->frames > 0 ? info->frames : 1;
}
}  // namespace

void prize_claw_machine_light::on_create() {
  sprite_index = frame::sprite_named(world(), "spr_prize_claw_machine_light_off");
  image_speed = 0;
  image_index = static_cast<double>(world().random().irange(0, frame_count(world(), sprite_index) - 1));
  arm_timer();
}

void prize_claw_machine_light::arm_timer() { timers[0] = static_cast<int>(world().random().irange(5, 40)); }

void prize_claw_machine_light::on_timer(int timer) {
  if (timer != 0) return;
  rt::World& w = world();
  const int off = frame::sprite_named(w, "spr_prize_claw_machine_light_off");
  if (sprite_index == off) sprite_index = frame::sprite_named(w, "spr_prize_claw_machine_light_on");
  // Chosen after the swap, so the count is that of the sprite now shown.
  image_index = static_cast<double>(w.random().irange(0, frame_count(w, sprite_index) - 1));
  arm_timer();
}

}  // namespace menus::claw
