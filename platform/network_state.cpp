/*
 * Reads and sets the online flag in PlatformState, which a running download checks each frame.
 */
#include "platform/network_state.h"

#include "platform/PlatformState.h"
#include "runtime/core/World.h"

namespace sdk {

bool is_online(rt::World& world) { return world.state<PlatformState>().online; }

void set_online(rt::World& world, bool online) { world.state<PlatformState>().online = online; }

}  // namespace sdk
