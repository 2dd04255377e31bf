#include "menus/stand_in/stand_in_rooms.h"

#include "frame/buttons/btnBack.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "menus/stand_in/menu_return_btn.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

void add_room_once(rt::World& world, int id, const char* name, void (*build)(rt::World&)) {
  if (world.room_def(id)) return;
  rt::RoomDef r;
  r.id = id;
  r.name = name;
  r.speed = 0;
  r.creation = build;
  world.add_room(std::move(r));
}

void back_button_room(rt::World& w) {
  frame::setup_view(w);
  w.create<frame::btnBack>(70, 70, -10);
}

void age_room(rt::World& w) {
  frame::setup_view(w);
  const auto& v = w.view();
  w.create<menu_return_btn>(v.camera_x + v.camera_w / 2, v.camera_y + v.camera_h / 2, 0);
}

}  // namespace

void add_stand_in_rooms(rt::World& world) {
  add_room_once(world, frame::room::age_input, "rm_age_input", age_room);
  add_room_once(world, frame::room::prize_claw, "rm_prize_claw", back_button_room);
  add_room_once(world, frame::room::parental, "rm_parental", back_button_room);
}

}  // namespace menus
