#pragma once

namespace rt {
class World;
}

namespace services {

// The remote-config fetch has arrived: remote_init is raised, which ends the start-up's wait.
void record_remote_fetch(rt::World& world);

}  // namespace services
