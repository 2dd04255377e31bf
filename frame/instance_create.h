#pragma once
#include "runtime/core/World.h"

namespace frame {

inline constexpr double kCommonDepth = -1;

// A new instance of T at (x, y) at the common depth; its create handler has already run.
template <class T>
T& instance_create(rt::World& world, double x, double y) {
  return world.create<T>(x, y, kCommonDepth);
}

}  // namespace frame
