/*
 * Registers the age gate's room; its set-up fits the view before creating the window, which places
 * its link from the view's corner.
 */
#include "services/gates/age/age_room.h"

#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "runtime/core/World.h"
#include "services/gates/age/age_input_window.h"

namespace services {

void add_age_room(rt::World& world) {
  frame::add_plain_room(world, frame::room::age_input, "rm_age_input", [](rt::World& w) {
    frame::setup_view(w);
    w.create<age_input_window>(512, 287, -1);
  });
}

}  // namespace services
