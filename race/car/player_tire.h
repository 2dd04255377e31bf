#pragma once
#include "race/car/car_tire.h"

namespace race {

// A wheel of the player's car. Besides the ground it meets the road props (car_prop: coins,
// cans, mud, bottles, boxes) and the props a wheel stands on (player_tire_prop: springboards,
// parked cars).
class player_tire : public car_tire {
 public:
  void on_contact(rt::Instance& other) override;
  bool handles_contact_with(const rt::Instance& other) const override;
};

}  // namespace race
