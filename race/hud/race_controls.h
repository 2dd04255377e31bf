#pragma once

namespace rt {
class World;
}

namespace race {

// The heads-up controls of a race on the GUI layer: pause at the top left, the coin counter
// beside it, the pedal at the bottom right, jump at the bottom left and the horn above it.
void place_race_controls(rt::World& world);

}  // namespace race
