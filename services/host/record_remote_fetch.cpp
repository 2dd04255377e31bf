/*
 * Sets one flag in the shared FrameState, so repeated calls change nothing more.
 */
#include "services/host/record_remote_fetch.h"

#include "frame/FrameState.h"
#include "runtime/core/World.h"

namespace services {

void record_remote_fetch(rt::World& world) { world.state<frame::FrameState>().remote_init = 1; }

}  // namespace services
