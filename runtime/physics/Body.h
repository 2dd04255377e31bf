#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/physics/FixtureDef.h"
#include "runtime/physics/Units.h"

class b2Body;
class b2Fixture;

namespace rt {

class PhysicsWorld;
using FixtureId = std::uint64_t;
inline constexpr FixtureId kNoFixture = 0;

// The physics body of one instance. It is made when the instance's first fixture is bound and
// goes with the instance. At the boundary: positions in room pixels, rotation in degrees growing
// clockwise on screen and never wrapped, angular velocity in degrees per second (clockwise
// positive), linear velocity in pixels per frame. Mass (kg), inertia (kg m^2), forces (N),
// impulses (N s) and torques (N m) are the solver's own units; points are room pixels.
// After the world it lived in has gone (a persistent instance in a later room) every call is a
// harmless no-op and the readers return 0.
class Body final : public Attachment {
 public:
  Body(Instance& owner, std::weak_ptr<PhysicsWorld> world, b2Body* body);
  ~Body() override;
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  Instance& owner() const { return owner_; }
  bool valid() const { return live() != nullptr; }

  // --- fixtures ---
  // kNoFixture when the shape cannot be made; the reason goes to the log.
  FixtureId add_fixture(const FixtureDef& def, double shift_x = 0, double shift_y = 0);
  bool remove_fixture(FixtureId fixture);
  std::vector<FixtureId> fixtures() const;

  // --- where it is and how it moves ---
  double x() const;
  double y() const;
  void set_position(double x, double y);
  double rotation() const;
  void set_rotation(double degrees);
  double velocity_x() const;
  double velocity_y() const;
  double speed() const;
  void set_velocity(double vx, double vy);
  double angular_velocity() const;
  void set_angular_velocity(double degrees_per_second);

  // --- mass; the centre is relative to the body's origin, unturned, in pixels ---
  double mass() const;
  PhysicsVec centre_of_mass() const;
  // About the centre of mass.
  double inertia() const;
  // False (with a log line) for a body that is not moving under physics or for values that are
  // not a positive mass and a non-negative inertia.
  bool set_mass_properties(double mass, double centre_x, double centre_y, double inertia);

  double linear_damping() const;
  void set_linear_damping(double damping);
  double angular_damping() const;
  void set_angular_damping(double damping);

  // --- pushes; points are room pixels ---
  void apply_impulse(double at_x, double at_y, double impulse_x, double impulse_y);
  void apply_force(double at_x, double at_y, double force_x, double force_y);
  void apply_torque(double torque);
  void apply_angular_impulse(double impulse);

  // --- kind ---
  // A body that is switched off takes no part in the simulation: it neither moves nor touches.
  void set_active(bool active);
  bool active() const;
  // A kinematic body moves only at the velocity it is given and pushes what it meets.
  void set_kinematic(bool kinematic);
  bool kinematic() const;
  bool is_static() const;

  // --- for the physics world ---
  b2Body* live() const;
  static Body* of(const b2Body* body);
  // Copies the body's place into the instance's x, y and drawn angle.
  void sync_instance();
  // Takes the body out of the simulation now (its instance has gone).
  void release();

 private:
  struct Slot {
    FixtureId id;
    b2Fixture* fixture;
    double density;
  };
  void update_type();
  double fps() const;

  Instance& owner_;
  std::weak_ptr<PhysicsWorld> world_;
  b2Body* body_;
  bool kinematic_ = false;
  std::vector<Slot> slots_;
};

}  // namespace rt
