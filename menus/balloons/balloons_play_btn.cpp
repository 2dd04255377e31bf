/*
 * Sets up the fading button with its own picture after the base setup, and on a click cross-fades
 * to terrain_room.
 */
#include "menus/balloons/balloons_play_btn.h"

#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace menus {

void balloons_play_btn::on_create() {
  fading_btn::on_create();
  sprite_index = frame::sprite_named(world(), "spr_balloons_play_btn");
}

void balloons_play_btn::click() { frame::room_goto_ext(world(), frame::room::terrain_room, frame::kCrossFade, true); }

}  // namespace menus
