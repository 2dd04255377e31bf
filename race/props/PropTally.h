#pragma once

namespace race {

// What the player's car has done to the road props in this race, for the race's log line and
// the tests: world.state<PropTally>(), counted up over the session (read the change).
struct PropTally {
  int coins = 0, nitros = 0, mud_steps = 0, bottles = 0, boxes = 0, splats = 0;
};

}  // namespace race
