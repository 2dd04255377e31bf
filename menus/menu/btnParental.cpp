/*
 * A menu button whose click only asks the parental gate; the room change waits for the user event
 * that reports a pass. Other user events go no further than the base class.
 */
#include "menus/menu/btnParental.h"

#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "menus/menu/parental_gate.h"
#include "runtime/core/World.h"

namespace menus {

void btnParental::on_create() {
  btn::on_create();
  sprite_index = frame::sprite_named(world(), "spr_btnParental");
}

void btnParental::click() { ask_parental_gate(*this); }

void btnParental::on_user(int n) {
  btn::on_user(n);
  if (n == kGatePassed) frame::room_goto_ext(world(), frame::room::parental, frame::kCrossFade, true);
}

}  // namespace menus
