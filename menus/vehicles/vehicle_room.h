#pragma once

namespace rt {
class World;
}

namespace menus {

// The vehicle screen (room 2): the cars to choose or buy.
void add_vehicle_room(rt::World& world);

}  // namespace menus
