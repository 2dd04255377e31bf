#pragma once

namespace rt {
class World;
}

namespace menus {

// The map screen (room 1): the seasons' maps, open up to the frontier.
void add_map_room(rt::World& world);

}  // namespace menus
