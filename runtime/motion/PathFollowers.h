#pragma once
#include <vector>

#include "runtime/core/Instance.h"

namespace rt {

// The instances that have been set on a path, by id (and so in instance order), for the path
// motion to visit without asking every instance of a room. An id stays until the motion finds
// its instance gone or off its path.
struct PathFollowers {
  std::vector<InstanceId> ids;

  void add(InstanceId id);
};

}  // namespace rt
