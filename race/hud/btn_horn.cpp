/*
 * On a press, looks up the player's car by id and passes it to the horn callback in CarLinks; with
 * either one absent the press does nothing. The scale is eased while drawing.
 */
#include "race/hud/btn_horn.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "race/hud/btn_jump.h"
#include "race/level/CarLinks.h"
#include "runtime/core/World.h"

namespace race {

void btn_horn::on_create() {
  mtObj::on_create();
  mt_gui = 1;
  sprite_index = frame::sprite_named(world(), "spr_btn_horn");
}

void btn_horn::touch_down() {
  auto* car = world().find(world().state<frame::FrameState>().player_car_id);
  const auto& horn = world().state<CarLinks>().horn;
  if (car && horn) horn(*car);
}

void btn_horn::on_gui_draw() {
  ease_press_scale(*this);
  frame::draw_self_image(*this);
}

}  // namespace race
