#include "menus/menu/menu_room.h"

#include "frame/buttons/btn_play.h"
#include "frame/screens/plain_room.h"
#include "frame/screens/room_numbers.h"
#include "frame/view/view_fit.h"
#include "menus/menu/btnParental.h"
#include "menus/menu/lang_menu.h"
#include "menus/menu/prize_claw_btn.h"
#include "runtime/core/World.h"
#include "services/ServicesState.h"

namespace menus {

namespace {

void build_menu(rt::World& w) {
  // The age gate, once asked for by the ad SDK, comes before the menu, at most once a run,
  // with a plain change: the gate fits its own view.
  auto& show_age_window = w.state<services::ServicesState>().show_age_window;
  if (show_age_window == 1) {
    show_age_window = 2;
    w.goto_room(frame::room::age_input);
    return;
  }
  // Design points of the 1024 x 575 area; the buttons align themselves at room start.
  w.create<btnParental>(68, 67, 0);
  w.create<lang_menu>(928, 64, 0);
  w.create<frame::btn_play>(512, 384, 0);
  w.create<prize_claw_btn>(826, 505, 0);
  frame::setup_view(w);
}

}  // namespace

void add_menu_room(rt::World& world) {
  frame::add_plain_room(world, frame::room::menu, "rm_menu", build_menu);
}

}  // namespace menus
