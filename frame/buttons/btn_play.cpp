/*
 * Asks for the vehicle screen with a cross-fade once the press animation has ended.
 */
#include "frame/buttons/btn_play.h"

#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace frame {

// Auto-align is off, so a room start does not move the button from where it was created.
void btn_play::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  sprite_index = sprite_named(world(), "spr_btn_play");
}

void btn_play::click() { room_goto_ext(world(), room::vehicle_choose, kCrossFade, true); }

}  // namespace frame
