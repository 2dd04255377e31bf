#pragma once

namespace rt {
class World;
}

namespace race {

// Adds the race room (10) with its object types, the pause dialog's actions and, while no
// balloons room is registered yet, a plain room 6 that goes on to the menu.
void register_race(rt::World& world);

}  // namespace race
