#pragma once
#include "race/car/car_tire.h"

namespace race {

// A wheel of the player's car: besides the ground it meets the road props (car_prop).
class player_tire : public car_tire {
 public:
  void on_contact(rt::Instance& other) override;
  bool handles_contact_with(const rt::Instance& other) const override;
};

}  // namespace race
