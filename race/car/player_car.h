#pragma once
#include "race/car/car_universal.h"

namespace race {

// The player's car: its wheels are player_tire; the coins and props its body meets answer
// through this type once they are in the race.
class player_car : public car_universal {
 public:
  void on_contact(rt::Instance& other) override;
  bool handles_contact_with(const rt::Instance& other) const override;

 protected:
  car_tire& make_tire(double x, double y, double depth) override;
};

}  // namespace race
