#pragma once

namespace rt {
class World;
}

namespace menus {

// The balloons bonus game (room 6), after every finished race.
void add_balloons_room(rt::World& world);

}  // namespace menus
