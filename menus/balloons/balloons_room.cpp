/*
 * Registers the balloons room with a setup function that fits the view first, then creates the
 * controller that reads the view's size.
 */
#include "menus/balloons/balloons_room.h"

#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "menus/balloons/balloons_controller.h"
#include "runtime/core/World.h"

namespace menus {

void add_balloons_room(rt::World& world) {
  frame::add_plain_room(world, frame::room::balloons, "rm_balloons", [](rt::World& w) {
    frame::setup_view(w);
    w.create<balloons_controller>(0, 0, 0);
  });
}

}  // namespace menus
