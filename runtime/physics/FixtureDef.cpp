/*
 * Describes a shape either in one call, for circles and boxes, or point by point, for polygons and
 * chains. Each setter starts with reset, so choosing a shape drops the former geometry and error,
 * while density, friction and the other public fields keep their values.
 */
#include "runtime/physics/FixtureDef.h"

#include <cmath>

namespace rt {

namespace {

double distance(PhysicsVec a, PhysicsVec b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void FixtureDef::reset(ShapeKind kind) {
  kind_ = kind;
  radius_ = half_width_ = half_height_ = 0;
  centre_ = {};
  points_.clear();
  error_.clear();
}

void FixtureDef::set_circle(double radius, double centre_x, double centre_y) {
  reset(ShapeKind::circle);
  radius_ = radius;
  centre_ = {centre_x, centre_y};
}

void FixtureDef::set_box(double half_width, double half_height, double centre_x, double centre_y) {
  reset(ShapeKind::box);
  half_width_ = half_width;
  half_height_ = half_height;
  centre_ = {centre_x, centre_y};
}

void FixtureDef::set_polygon() { reset(ShapeKind::polygon); }

void FixtureDef::set_chain(bool closed) { reset(closed ? ShapeKind::closed_chain : ShapeKind::chain); }

// A refusal leaves points_ as it was and records the reason. A later accepted point does not clear
// it, so error() tells of the last refusal since the shape was chosen.
bool FixtureDef::add_point(double x, double y) {
  const PhysicsVec p{x, y};
  auto refuse = [&](std::string why) {
    error_ = std::move(why);
    return false;
  };
  if (kind_ != ShapeKind::polygon && kind_ != ShapeKind::chain && kind_ != ShapeKind::closed_chain)
    return refuse("the shape takes no points");
  if (!std::isfinite(x) || !std::isfinite(y)) return refuse("a point is not a finite number");
  if (kind_ == ShapeKind::polygon) {
    if (static_cast<int>(points_.size()) >= kMaxPolygonPoints)
      return refuse("a polygon takes at most " + std::to_string(kMaxPolygonPoints) + " points");
    for (const auto& q : points_)
      if (distance(p, q) < physics_units::kMinPointGap) return refuse("a polygon point repeats another");
  } else if (!points_.empty() && distance(p, points_.back()) < physics_units::kMinPointGap) {
    // Only the neighbour counts here: a chain may come back to an earlier point, which a polygon
    // may not.
    return refuse("a chain point repeats the one before it");
  }
  points_.push_back(p);
  return true;
}

}  // namespace rt
