#pragma once
#include "runtime/core/Subsystem.h"

namespace rt {

// Moves every instance that follows a path, once a frame after the step, and runs on_path_end
// for those that reached an end, in instance order.
class PathMotion : public Subsystem {
 public:
  void after_step(World& world) override;
};

// Installs the path motion once.
void install_motion(World& world);

}  // namespace rt
