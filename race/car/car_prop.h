#pragma once

namespace race {

class race_car;
class player_tire;

// A road prop that answers the player's car: the props derive from it, and only the player's
// body and wheels declare contacts with it, so the opponents drive through props untouched.
class car_prop {
 public:
  virtual ~car_prop() = default;
  virtual void touched_by_player_body(race_car& car) = 0;
  virtual void touched_by_player_wheel(player_tire& wheel) = 0;
};

}  // namespace race
