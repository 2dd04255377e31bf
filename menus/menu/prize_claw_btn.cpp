/*
 * A menu button that needs no parental gate: its click goes straight to the prize-claw room with a
 * cross-fade.
 */
#include "menus/menu/prize_claw_btn.h"

#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace menus {

void prize_claw_btn::on_create() {
  btn::on_create();
  sprite_index = frame::sprite_named(world(), "spr_prize_claw_btn");
}

void prize_claw_btn::click() { frame::room_goto_ext(world(), frame::room::prize_claw, frame::kCrossFade, true); }

}  // namespace menus
