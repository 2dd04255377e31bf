/*
 * Sorts a wheel's contacts: a car_prop answers alone, and the rest goes through the ground
 * handling first. A player_tire_prop that carries the wheel marks it grounded before touched_by
 * runs, so the prop finds the flag set.
 */
#include "race/car/player_tire.h"

#include "race/car/car_prop.h"
#include "race/car/player_tire_prop.h"

namespace race {

bool player_tire::handles_contact_with(const rt::Instance& other) const {
  return car_tire::handles_contact_with(other) || dynamic_cast<const car_prop*>(&other) != nullptr ||
         dynamic_cast<const player_tire_prop*>(&other) != nullptr;
}

void player_tire::on_contact(rt::Instance& other) {
  if (auto* prop = dynamic_cast<car_prop*>(&other)) {
    prop->touched_by_player_wheel(*this);
    return;
  }
  car_tire::on_contact(other);
  auto* prop = dynamic_cast<player_tire_prop*>(&other);
  if (!prop) return;
  if (prop->carries_wheel()) touch_ground();
  prop->touched_by(*this);
}

}  // namespace race
