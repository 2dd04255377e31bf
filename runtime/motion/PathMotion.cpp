#include "runtime/motion/PathMotion.h"

#include <algorithm>
#include <vector>

#include "runtime/core/World.h"
#include "runtime/motion/PathFollower.h"
#include "runtime/motion/PathFollowers.h"

namespace rt {

void PathMotion::after_step(World& world) {
  std::vector<InstanceId>& ids = world.state<PathFollowers>().ids;
  if (ids.empty()) return;
  // As a walk over the instances would go: each once, in instance order, none made during the
  // walk; an end handler may start a path for an instance further on, which then moves too.
  const InstanceId newest = world.newest_id();
  InstanceId last = kNoInstance;
  for (;;) {
    auto at = std::upper_bound(ids.begin(), ids.end(), last);
    if (at == ids.end() || *at > newest) break;
    last = *at;
    Instance* inst = world.find(last);
    PathFollower* follower = inst && inst->alive() ? path_follower(*inst) : nullptr;
    if (!follower) {
      ids.erase(at);
      continue;
    }
    const bool ended = follower->advance();
    inst->x = follower->x();
    inst->y = follower->y();
    if (follower->finished()) inst->detach(follower);
    // Last, since the handler may start a new path, end this one or destroy the instance.
    if (ended) inst->on_path_end();
  }
}

void install_motion(World& world) {
  if (!world.subsystem<PathMotion>()) world.install<PathMotion>();
}

}  // namespace rt
