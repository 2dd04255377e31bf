/*
 * Sends user event 0 to the player's car on a press, unless a countdown exists or the car cannot
 * be found. The scale easing lives here too and is shared with the horn button.
 */
#include "race/hud/btn_jump.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "race/hud/countdown.h"
#include "runtime/core/World.h"

namespace race {

void ease_press_scale(frame::mtObj& button) {
  const double target = button.mt_over ? 0.9 : 1.0;
  // Runs once per draw and keeps closing in on the target: from 1 towards 0.9 it gives 0.97, then
  // 0.949.
  button.image_xscale += (target - button.image_xscale) * 0.3;
  button.image_yscale = button.image_xscale;
}

void btn_jump::on_create() {
  mtObj::on_create();
  mt_gui = 1;
  sprite_index = frame::sprite_named(world(), "spr_btn_jump");
}

void btn_jump::touch_down() {
  if (world().exists<countdown>()) return;
  if (auto* car = world().find(world().state<frame::FrameState>().player_car_id)) car->user_event(0);
}

void btn_jump::on_gui_draw() {
  ease_press_scale(*this);
  frame::draw_self_image(*this);
}

}  // namespace race
