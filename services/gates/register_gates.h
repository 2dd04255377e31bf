#pragma once

namespace rt {
class World;
}

namespace services {

// The parental gate, the parental area and the age gate: their rooms and the frame's links.
void register_gates(rt::World& world);

}  // namespace services
