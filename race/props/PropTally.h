#pragma once
#include <string>

namespace race {

// What the player's car has done to the road props in the race under way, for the race's log
// line and the tests: world.state<PropTally>(), cleared when a race starts.
struct PropTally {
  int coins = 0, nitros = 0, mud_steps = 0, bottles = 0, boxes = 0, barrels = 0, splats = 0;
  int wrecks = 0;        // parked cars wrecked
  int springboards = 0;  // ramps a wheel of the player's car has touched, each counted once

  // "coins 12, nitro 1, ...", every count in one line.
  std::string summary() const;
};

}  // namespace race
