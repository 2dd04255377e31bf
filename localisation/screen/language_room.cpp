/*
 * Registers the language screen as a plain room whose builder sets up the view, then creates the
 * back button and the controller. The controller may already head for the menu while it is being
 * created.
 */
#include "localisation/screen/language_room.h"

#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "localisation/screen/btn_loc_back.h"
#include "localisation/screen/lang_control.h"
#include "runtime/core/World.h"

namespace localisation {

namespace {

void build_language_room(rt::World& w) {
  frame::setup_view(w);
  w.create<btn_loc_back>(70, 70, -10);
  w.create<lang_control>(0, 0, 0);
}

}  // namespace

void add_language_room(rt::World& world) {
  frame::add_plain_room(world, frame::room::langSel, "rm_langSel", build_language_room);
}

}  // namespace localisation
