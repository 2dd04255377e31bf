#include "menus/vehicles/vehicle_room.h"

#include "frame/buttons/btnBack.h"
#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "menus/vehicles/vehicle_choose_controller.h"
#include "runtime/core/World.h"

namespace menus {

void add_vehicle_room(rt::World& world) {
  frame::add_plain_room(world, frame::room::vehicle_choose, "rm_vehicle_choose", [](rt::World& w) {
    // The screen is laid out in the visible area of this window, so the view comes first.
    frame::setup_view(w);
    w.create<vehicle_choose_controller>(0, 0, 0);
    w.create<frame::btnBack>(65, 65, 0);
  });
}

}  // namespace menus
