#pragma once

namespace race {

// What a car's body and wheels count as the ground: the level's terrain pieces derive from
// it, and the car family's contact handlers answer for it alone. Props that only the player's
// wheels stand on (springboards, parked cars) are met by player_tire on their own terms.
class car_ground {
 public:
  virtual ~car_ground() = default;
};

}  // namespace race
