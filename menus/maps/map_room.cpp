/*
 * Registers the map room with a builder that makes its controller and back button.
 */
#include "menus/maps/map_room.h"

#include "frame/buttons/btnBack.h"
#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "menus/maps/map_choose_controller.h"
#include "runtime/core/World.h"

namespace menus {

void add_map_room(rt::World& world) {
  frame::add_plain_room(world, frame::room::map_choose, "rm_map_choose", [](rt::World& w) {
    // Comes first because the controller lays out its pages from the view as it is created.
    frame::setup_view(w);
    w.create<map_choose_controller>(0, 0, 20);
    w.create<frame::btnBack>(65, 65, 0);
  });
}

}  // namespace menus
