#pragma once

namespace rt {
class World;
}

namespace services {

// Registers the services' object types and calls with the frame.
void register_services(rt::World& world);

}  // namespace services
