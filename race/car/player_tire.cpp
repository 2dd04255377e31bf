#include "race/car/player_tire.h"

#include "race/car/car_prop.h"

namespace race {

bool player_tire::handles_contact_with(const rt::Instance& other) const {
  return dynamic_cast<const car_prop*>(&other) != nullptr || car_tire::handles_contact_with(other);
}

void player_tire::on_contact(rt::Instance& other) {
  if (auto* prop = dynamic_cast<car_prop*>(&other)) {
    prop->touched_by_player_wheel(*this);
    return;
  }
  car_tire::on_contact(other);
}

}  // namespace race
