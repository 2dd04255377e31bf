/*
 * Passes calls on a joint handle to the solver's joint, which is looked up by id through a weak
 * reference on every call, so a handle holds no pointer that could dangle. Methods try the casts
 * for the kinds they fit, and a missing joint or one of another kind falls through to nothing,
 * false or 0. Setters drop numbers that are not finite, and limits, translations and angles are
 * converted between game and solver units on the way.
 */
#include "runtime/physics/Joint.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "runtime/physics/PhysicsWorld.h"
#include "runtime/physics/Units.h"

namespace rt {

namespace {

using namespace physics_units;

// Null comes out as null, so the result of get() may be passed in unchecked. The type test is what
// makes the static_cast valid.
b2WheelJoint* as_wheel(b2Joint* j) {
  return j && j->GetType() == e_wheelJoint ? static_cast<b2WheelJoint*>(j) : nullptr;
}
b2RevoluteJoint* as_hinge(b2Joint* j) {
  return j && j->GetType() == e_revoluteJoint ? static_cast<b2RevoluteJoint*>(j) : nullptr;
}
b2PrismaticJoint* as_piston(b2Joint* j) {
  return j && j->GetType() == e_prismaticJoint ? static_cast<b2PrismaticJoint*>(j) : nullptr;
}

float f(double v) { return static_cast<float>(v); }

}  // namespace

// The lock ends on return, so the raw pointer is for immediate use and must not be stored.
b2Joint* Joint::get() const {
  auto world = world_.lock();
  return world ? world->find_joint(id_) : nullptr;
}

void Joint::destroy() {
  if (auto world = world_.lock()) world->destroy_joint(id_);
}

void Joint::enable_motor(bool on) {
  b2Joint* j = get();
  if (auto* w = as_wheel(j)) w->EnableMotor(on);
  if (auto* h = as_hinge(j)) h->EnableMotor(on);
  if (auto* p = as_piston(j)) p->EnableMotor(on);
}

bool Joint::motor_enabled() const {
  b2Joint* j = get();
  if (auto* w = as_wheel(j)) return w->IsMotorEnabled();
  if (auto* h = as_hinge(j)) return h->IsMotorEnabled();
  if (auto* p = as_piston(j)) return p->IsMotorEnabled();
  return false;
}

void Joint::set_motor_speed(double speed) {
  if (!std::isfinite(speed)) return;
  b2Joint* j = get();
  if (auto* w = as_wheel(j)) w->SetMotorSpeed(f(speed));
  if (auto* h = as_hinge(j)) h->SetMotorSpeed(f(speed));
  if (auto* p = as_piston(j)) p->SetMotorSpeed(f(speed));
}

double Joint::motor_speed() const {
  b2Joint* j = get();
  if (auto* w = as_wheel(j)) return w->GetMotorSpeed();
  if (auto* h = as_hinge(j)) return h->GetMotorSpeed();
  if (auto* p = as_piston(j)) return p->GetMotorSpeed();
  return 0;
}

void Joint::set_max_motor_torque(double torque) {
  // The negated comparison also refuses NaN, for which torque >= 0 is false; infinity needs the
  // second test.
  if (!(torque >= 0) || !std::isfinite(torque)) return;
  b2Joint* j = get();
  if (auto* w = as_wheel(j)) w->SetMaxMotorTorque(f(torque));
  if (auto* h = as_hinge(j)) h->SetMaxMotorTorque(f(torque));
}

double Joint::max_motor_torque() const {
  b2Joint* j = get();
  if (auto* w = as_wheel(j)) return w->GetMaxMotorTorque();
  if (auto* h = as_hinge(j)) return h->GetMaxMotorTorque();
  return 0;
}

void Joint::set_max_motor_force(double force) {
  if (!(force >= 0) || !std::isfinite(force)) return;
  if (auto* p = as_piston(get())) p->SetMaxMotorForce(f(force));
}

void Joint::enable_limit(bool on) {
  b2Joint* j = get();
  if (auto* h = as_hinge(j)) h->EnableLimit(on);
  if (auto* p = as_piston(j)) p->EnableLimit(on);
}

void Joint::set_limits(double lower, double upper) {
  if (!std::isfinite(lower) || !std::isfinite(upper)) return;
  // Limits of 30 and -10 become -10 and 30; Box2D asserts that the lower one is not the greater.
  if (lower > upper) std::swap(lower, upper);
  b2Joint* j = get();
  if (auto* h = as_hinge(j)) h->SetLimits(f(to_radians(lower)), f(to_radians(upper)));
  if (auto* p = as_piston(j)) p->SetLimits(f(to_metres(lower)), f(to_metres(upper)));
}

double Joint::translation() const {
  b2Joint* j = get();
  if (auto* w = as_wheel(j)) return to_pixels(w->GetJointTranslation());
  if (auto* p = as_piston(j)) return to_pixels(p->GetJointTranslation());
  return 0;
}

double Joint::angle() const {
  auto* h = as_hinge(get());
  return h ? to_degrees(h->GetJointAngle()) : 0;
}

void Joint::set_spring(double frequency, double damping_ratio) {
  if (!(frequency >= 0) || !(damping_ratio >= 0) || !std::isfinite(frequency) ||
      !std::isfinite(damping_ratio))
    return;
  // Goes through the world, not straight to the wheel, because the world keeps frequency and ratio
  // to work out the stiffness again when a mass changes.
  if (auto world = world_.lock(); world && as_wheel(world->find_joint(id_)))
    world->set_wheel_spring(id_, frequency, damping_ratio);
}

}  // namespace rt
