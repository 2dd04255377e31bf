#pragma once
#include <cstdint>
#include <functional>

#include "runtime/core/Instance.h"
#include "runtime/physics/Units.h"

namespace rt {

// Receives the outline of a body's shapes as line segments in room pixels, with a 0xRRGGBB colour.
using DebugLineSink = std::function<void(PhysicsVec from, PhysicsVec to, std::uint32_t rgb)>;

// Outlines every shape bound to the instance (circles with a spoke that shows their turn).
// Nothing for an instance without a body.
void debug_draw_shapes(const Instance& instance, std::uint32_t rgb, const DebugLineSink& line);
// The same outline drawn with the world's renderer, in room coordinates; the drawing colour is
// restored afterwards.
void debug_draw_shapes(const Instance& instance, std::uint32_t rgb);

}  // namespace rt
