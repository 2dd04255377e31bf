#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/physics/FixtureDef.h"
#include "runtime/physics/Units.h"

class b2Shape;

namespace rt::shapes {

// The solver stops the program on a shape it cannot use, so every shape is checked here first and
// a bad one comes back as an error text instead.
struct MadeShape {
  std::unique_ptr<b2Shape> shape;
  std::string error;
};

// The solver's shape for a fixture description, its points moved by shift (pixels).
MadeShape make_shape(const FixtureDef& def, PhysicsVec shift);

// The solver's chains are solid on one side only. A closed outline is ordered so that it is
// solid from outside, an open surface line so that it is solid from above, whatever the order
// the points came in.
std::vector<PhysicsVec> solid_from_outside(std::vector<PhysicsVec> outline);
std::vector<PhysicsVec> solid_from_above(std::vector<PhysicsVec> line);

// The convex hull, counter-clockwise in the solver's frame; points inside or on an edge dropped.
std::vector<PhysicsVec> convex_hull(std::vector<PhysicsVec> points);

// Twice the signed area of a closed outline (positive: clockwise on screen).
double twice_signed_area(const std::vector<PhysicsVec>& outline);

}  // namespace rt::shapes
