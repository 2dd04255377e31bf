#include "services/ads/mediation_child.h"

#include "frame/FrameState.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace services {

void mediation_child::on_create() {
  world().state<frame::FrameState>().room_pre.reset();
  int_load = 0;
}

void mediation_child::on_room_end() {
  if (world().room() == frame::room::free_res_room) return;
  world().state<frame::FrameState>().room_pre = world().room();
}

}  // namespace services
