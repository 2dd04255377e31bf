#pragma once

namespace rt {
class World;
}

namespace race {

// Makes the road props known to the map loader by the names the maps give them.
void register_props(rt::World& world);

}  // namespace race
