#include "menus/balloons/balloons_room.h"

#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "menus/balloons/balloons_controller.h"
#include "runtime/core/World.h"

namespace menus {

void add_balloons_room(rt::World& world) {
  rt::RoomDef r;
  r.id = frame::room::balloons;
  r.name = "rm_balloons";
  r.speed = 0;
  r.creation = [](rt::World& w) {
    frame::setup_view(w);
    w.create<balloons_controller>(0, 0, 0);
  };
  world.add_room(std::move(r));
}

}  // namespace menus
