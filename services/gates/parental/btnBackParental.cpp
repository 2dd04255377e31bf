/*
 * Sends the player to the menu room with a cross-fade.
 */
#include "services/gates/parental/btnBackParental.h"

#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace services {

void btnBackParental::on_create() {
  // The base set-up runs first, so the values assigned below are the ones that stand.
  btn::on_create();
  track_back_key = 1;
  sprite_index = frame::sprite_named(world(), "spr_btnBackParental");
}

void btnBackParental::click() { frame::room_goto_ext(world(), frame::room::menu, frame::kCrossFade, true); }

}  // namespace services
