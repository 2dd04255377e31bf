/*
 * Runs the base button's setup first, then gives it the play sprite; a click asks the world for
 * the menu room.
 */
#include "menus/stand_in/menu_return_btn.h"

#include "frame/draw/draw.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace menus {

void menu_return_btn::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  sprite_index = frame::sprite_named(world(), "spr_btn_play");
}

void menu_return_btn::click() { world().goto_room(frame::room::menu); }

}  // namespace menus
