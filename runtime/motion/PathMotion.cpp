#include "runtime/motion/PathMotion.h"

#include "runtime/core/World.h"
#include "runtime/motion/PathFollower.h"

namespace rt {

void PathMotion::after_step(World& world) {
  world.each<Instance>([](Instance& inst) {
    PathFollower* follower = path_follower(inst);
    if (!follower) return;
    const bool ended = follower->advance();
    inst.x = follower->x();
    inst.y = follower->y();
    if (follower->finished()) inst.detach(follower);
    // Last, since the handler may start a new path, end this one or destroy the instance.
    if (ended) inst.on_path_end();
  });
}

void install_motion(World& world) {
  if (!world.subsystem<PathMotion>()) world.install<PathMotion>();
}

}  // namespace rt
