/*
 * Fills in the prize claw room with a view and a back button. The room number is looked up first,
 * so a definition registered earlier stays, and a second call adds nothing.
 */
#include "menus/stand_in/stand_in_rooms.h"

#include "frame/buttons/btnBack.h"
#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

void back_button_room(rt::World& w) {
  frame::setup_view(w);
  w.create<frame::btnBack>(70, 70, -10);
}

}  // namespace

void add_stand_in_rooms(rt::World& world) {
  if (!world.room_def(frame::room::prize_claw))
    frame::add_plain_room(world, frame::room::prize_claw, "rm_prize_claw", back_button_room);
}

}  // namespace menus
