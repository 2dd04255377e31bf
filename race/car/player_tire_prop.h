#pragma once

namespace race {

class player_tire;

// A road prop that the player's wheels meet (springboards, parked cars). Opponents' wheels do
// not handle it, so they drive through it and it gives them nothing.
class player_tire_prop {
 public:
  virtual ~player_tire_prop() = default;
  // Whether a wheel touching the prop stands on the ground (a jump, not a flip).
  virtual bool carries_wheel() const { return true; }
  // Runs after the physics step, once per step of contact with one of the player's wheels.
  virtual void touched_by(player_tire& /*tire*/) {}
};

}  // namespace race
