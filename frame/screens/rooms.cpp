#include "frame/screens/rooms.h"

#include "frame/draw/Backend.h"
#include "frame/screens/plain_room.h"
#include "frame/scroller/scroll_controller.h"
#include "frame/startup/start.h"
#include "frame/view/view_fit.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"

namespace frame {

std::string get_room_name(rt::World& world, int r) {
  switch (r) {
    case room::map_choose:
      return "map_choose";
    case room::vehicle_choose:
      return "car_choose";
    case room::prize_claw:
      return "prize_claw";
    case room::balloons:
      return "balloons";
    case room::langSel:
      return "language";
    case room::terrain_room:
      return "race";
    case room::menu:
      return "menu";
    case room::parental:
      return "parental";
    default:
      break;
  }
  const auto* def = world.room_def(r);
  return def ? def->name : "";
}

namespace {

// On a desktop display wider than 1920 px the window grows by 1.8 and is centred.
void enlarge_window_on_wide_display(rt::World& world) {
  if (world.state<rt::Launch>().os != rt::kOsDesktop) return;
  Backend& p = backend(world);
  int dw = 0, dh = 0, ww = 0, wh = 0;
  p.display_size(dw, dh);
  if (dw <= 1920) return;
  window_size(world, ww, wh);
  p.set_window_size(static_cast<int>(ww * 1.8), static_cast<int>(wh * 1.8));
  p.set_window_position(static_cast<int>(dw / 2.0 - 1.8 * ww / 2),
                          static_cast<int>(dh / 2.0 - 1.8 * wh / 2));
}

}  // namespace

void add_frame_rooms(rt::World& world) {
  auto start_room = plain_room(room::start_room, "rm_start");
  // The splash stands on whole pixels, so its edges are drawn sharp.
  start_room.placed.push_back(place<start>(512, 288, 0));
  start_room.creation = [](rt::World& w) {
    setup_view_start(w);
    enlarge_window_on_wide_display(w);
  };
  world.add_room(std::move(start_room));

  world.add_room(plain_room(room::free_res_room, "rm_free_res"));

  auto scroll = plain_room(room::scroll_test, "__rm_scroll_test");
  scroll.placed.push_back(place<scroll_controller>(0, 0, 0));
  world.add_room(std::move(scroll));

  // The menu screen of its own replaces this one when the menus are in the build.
  if (!world.room_def(room::menu)) {
    add_plain_room(world, room::menu, "rm_menu", [](rt::World& w) { setup_view(w); });
  }
}

}  // namespace frame
