#include "services/gates/parental/parental_room.h"

#include "frame/buttons/btnSound.h"
#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "runtime/core/World.h"
#include "services/gates/parental/btnBackParental.h"
#include "services/rating/btnOther.h"
#include "services/rating/rate_it.h"

namespace services {

namespace {

void build_parental_room(rt::World& w) {
  frame::setup_view(w);
  // Design points of the 1024 x 575 area; the buttons align themselves at room start: the
  // way back keeps to the top-left corner, the two rows stay centred.
  w.create<btnBackParental>(68, 67, 0);
  w.create<frame::btnSound>(437, 230, 0);
  w.create<frame::btnMusic>(587, 230, 0);
  w.create<rate_it>(382, 400, 0);
  w.create<btnOther>(652, 400, 0);
}

}  // namespace

void add_parental_room(rt::World& world) {
  frame::add_plain_room(world, frame::room::parental, "rm_parental", build_parental_room);
}

}  // namespace services
