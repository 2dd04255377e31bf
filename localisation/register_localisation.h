#pragma once

namespace rt {
class World;
}

namespace localisation {

// Registers what the frame asks of this subsystem.
void register_localisation(rt::World& world);

}  // namespace localisation
