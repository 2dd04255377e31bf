#pragma once
#include <string>
#include <vector>

#include "runtime/physics/Units.h"

namespace rt {

enum class ShapeKind { none, circle, box, polygon, chain, closed_chain };

// What one fixture is made of, before it is bound to an instance. The same description may be
// bound to any number of instances. Sizes and points are in pixels relative to the body's origin.
class FixtureDef {
 public:
  static constexpr int kMaxPolygonPoints = 8;

  void set_circle(double radius, double centre_x = 0, double centre_y = 0);
  void set_box(double half_width, double half_height, double centre_x = 0, double centre_y = 0);
  // Polygons and chains take their points one by one with add_point.
  void set_polygon();
  void set_chain(bool closed);

  // False (and error() says why) when the shape cannot take the point: a ninth polygon point, a
  // point on top of one already there, a point that is not a finite number. The points added
  // before it stay.
  bool add_point(double x, double y);

  ShapeKind kind() const { return kind_; }
  double radius() const { return radius_; }
  double half_width() const { return half_width_; }
  double half_height() const { return half_height_; }
  PhysicsVec centre() const { return centre_; }
  const std::vector<PhysicsVec>& points() const { return points_; }
  const std::string& error() const { return error_; }

  // A density of 0 makes the body static. Damping belongs to the body: binding sets it.
  double density = 0.5;
  double friction = 0.2;
  double restitution = 0.1;
  double linear_damping = 0.1;
  double angular_damping = 0.1;
  int group = 0;
  bool sensor = false;
  bool awake = true;

 private:
  void reset(ShapeKind kind);

  ShapeKind kind_ = ShapeKind::none;
  double radius_ = 0;
  double half_width_ = 0, half_height_ = 0;
  PhysicsVec centre_;
  std::vector<PhysicsVec> points_;
  std::string error_;
};

}  // namespace rt
