#pragma once
#include "race/car/car_tire.h"

namespace race {

// A wheel of the player's car. The road props it meets (coins, mud, springboards, parked
// cars) answer through this type once they are in the race (player_tire_prop).
class player_tire : public car_tire {
 public:
  void on_contact(rt::Instance& other) override;
  bool handles_contact_with(const rt::Instance& other) const override;
};

}  // namespace race
