#pragma once
#include <cstdint>
#include <memory>

class b2Joint;

namespace rt {

class PhysicsWorld;

// A joint by id: empty once the joint is deleted, one of its bodies has gone, or its world has
// gone, and then every call does nothing and the readers return 0. Calls that do not fit the
// joint's kind (a force on a hinge) do nothing either.
class Joint {
 public:
  Joint() = default;

  bool valid() const { return get() != nullptr; }
  void destroy();

  void enable_motor(bool on);
  bool motor_enabled() const;
  // Solver units: see JointDefs.h.
  void set_motor_speed(double speed);
  double motor_speed() const;
  void set_max_motor_torque(double torque);  // wheels and hinges
  double max_motor_torque() const;
  void set_max_motor_force(double force);  // pistons

  // Hinges: degrees; pistons: pixels. The lower end is the smaller of the two.
  void enable_limit(bool on);
  void set_limits(double lower, double upper);

  double translation() const;  // pistons and wheels (the suspension), pixels
  double angle() const;        // hinges, degrees clockwise from the pose at creation

  // Wheels: the suspension spring.
  void set_spring(double frequency, double damping_ratio);

 private:
  friend class PhysicsWorld;
  Joint(std::weak_ptr<PhysicsWorld> world, std::uint64_t id) : world_(std::move(world)), id_(id) {}
  b2Joint* get() const;

  std::weak_ptr<PhysicsWorld> world_;
  std::uint64_t id_ = 0;
};

}  // namespace rt
