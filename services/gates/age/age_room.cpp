#include "services/gates/age/age_room.h"

#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "runtime/core/World.h"
#include "services/gates/age/age_input_window.h"

namespace services {

void add_age_room(rt::World& world) {
  rt::RoomDef r;
  r.id = frame::room::age_input;
  r.name = "rm_age_input";
  r.speed = 0;
  r.creation = [](rt::World& w) {
    frame::setup_view(w);
    w.create<age_input_window>(512, 287, -1);
  };
  world.add_room(std::move(r));
}

}  // namespace services
