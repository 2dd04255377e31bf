/*
 * Swaps in player_tire wheels and lets props answer the body's contacts. handles_contact_with has
 * to accept whatever on_contact deals with; a prop is tried first and ends the handling there,
 * before the ground code.
 */
#include "race/car/player_car.h"

#include "race/car/car_prop.h"
#include "race/car/player_tire.h"
#include "runtime/core/World.h"

namespace race {

car_tire& player_car::make_tire(double at_x, double at_y, double at_depth) {
  return world().create<player_tire>(at_x, at_y, at_depth);
}

bool player_car::handles_contact_with(const rt::Instance& other) const {
  return dynamic_cast<const car_prop*>(&other) != nullptr || race_car::handles_contact_with(other);
}

void player_car::on_contact(rt::Instance& other) {
  if (auto* prop = dynamic_cast<car_prop*>(&other)) {
    prop->touched_by_player_body(*this);
    return;
  }
  race_car::on_contact(other);
}

}  // namespace race
