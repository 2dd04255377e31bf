#pragma once

namespace rt {
class World;
}

namespace services {

// Room 13, the parental area behind the gate: the sound and music switches, the store
// buttons and the way back.
void add_parental_room(rt::World& world);

}  // namespace services
