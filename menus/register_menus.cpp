/*
 * Adds the menu rooms to the world and fills the frame layer's links, through which code there can
 * reach menu features without including menu headers.
 */
#include "menus/register_menus.h"

#include <nlohmann/json.hpp>

#include "frame/FrameLinks.h"
#include "menus/balloons/balloons_room.h"
#include "menus/coins/money_counter.h"
#include "menus/maps/map_room.h"
#include "menus/menu/menu_room.h"
#include "menus/stand_in/stand_in_rooms.h"
#include "menus/vehicles/car_price.h"
#include "menus/vehicles/no_money_window.h"
#include "menus/vehicles/vehicle_btn.h"
#include "menus/vehicles/vehicle_room.h"
#include "runtime/core/World.h"

namespace menus {

void register_menus(rt::World& world) {
  add_menu_room(world);
  add_vehicle_room(world);
  add_map_room(world);
  add_balloons_room(world);
  add_stand_in_rooms(world);

  auto& links = world.state<frame::FrameLinks>();
  links.init_cars_monetization = [](rt::World&) { return init_cars_monetization(); };
  links.no_money_popup_open = [](rt::World& w) { return w.exists<no_money_window>(); };
  // A change of money affects both the counters and whether each vehicle's price counts as active,
  // so the two are refreshed together.
  links.money_changed = [](rt::World& w) {
    update_money_counters(w, true);
    w.each<vehicle_btn>([](vehicle_btn& b) { b.refresh_price_active(); });
  };
}

}  // namespace menus
