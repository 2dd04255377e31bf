/*
 * Sets up the fading button with its own picture after the base setup, and on a click cross-fades
 * to the map_choose room.
 */
#include "menus/balloons/balloons_btn_goto_map_choose.h"

#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace menus {

void balloons_btn_goto_map_choose::on_create() {
  fading_btn::on_create();
  sprite_index = frame::sprite_named(world(), "spr_balloons_btn_goto_map_choose");
}

void balloons_btn_goto_map_choose::click() { frame::room_goto_ext(world(), frame::room::map_choose, frame::kCrossFade, true); }

}  // namespace menus
