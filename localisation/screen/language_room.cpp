#include "localisation/screen/language_room.h"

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
  rt::RoomDef r;
  r.id = frame::room::langSel;
  r.name = "rm_langSel";
  r.speed = 0;
  r.creation = build_language_room;
  world.add_room(std::move(r));
}

}  // namespace localisation
