/*
 * Builds the claw's moving parts and drives them. build() creates the carriage, hub and arms, then
 * joins the hub to the carriage with a sliding piston and each arm to the hub with a hinge. It
 * must run before the other methods have anything to move. The carried toy is recorded only in the
 * hub's grabbed_toy: pin_toy() sets it, the hub's step moves the toy, and release_toy() clears it.
 */
#include "menus/claw/claw_machine.h"

#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace menus::claw {

namespace {

constexpr double kCarriageX = 260, kCarriageY = 47;
constexpr double kHubY = 135;
constexpr double kArmOffset = 5;  // each arm's hinge, left and right of the hub's centre
constexpr double kPistonAnchorDrop = 16;
constexpr double kPistonForce = 50, kArmTorque = 50;
constexpr double kArmSwing = 20;  // degrees from open to closed

rt::RevoluteJointDef hinge(const rt::Instance& arm, double lower, double upper, double torque) {
  rt::RevoluteJointDef def;
  def.anchor_x = arm.x;
  def.anchor_y = arm.y;
  def.limit = true;
  def.lower_angle = lower;
  def.upper_angle = upper;
  def.motor = true;
  def.max_motor_torque = torque;
  return def;
}

}  // namespace

void claw_machine::build(rt::World& world, double depth) {
  auto& carriage = world.create<claw_horizontal_motor>(kCarriageX, kCarriageY, depth);
  auto& right = world.create<claw_right>(kCarriageX + kArmOffset, kHubY, depth);
  // One less in depth than the arms, so the hub is drawn in front of their hinges.
  auto& hub = world.create<claw_center>(kCarriageX, kHubY, depth - 1);
  auto& left = world.create<claw_left>(kCarriageX - kArmOffset, kHubY, depth);
  carriage.hub = &hub;
  carriage_ = &carriage;
  hub_ = &hub;
  left_ = &left;
  right_ = &right;

  rt::PhysicsWorld* physics = rt::physics_world(world);
  // Without a physics world the parts still exist and can be drawn, but no joints are made.
  if (!physics) return;
  rt::PrismaticJointDef piston;
  piston.anchor_x = carriage.x;
  piston.anchor_y = carriage.y + kPistonAnchorDrop;
  piston.limit = true;
  piston.lower_translation = piston_lower_limit;
  piston.upper_translation = piston_upper_limit;
  piston.motor = true;
  piston.max_motor_force = kPistonForce;
  claw_piston = physics->create_prismatic_joint(carriage, hub, piston);
  claw_motor_left = physics->create_revolute_joint(hub, left, hinge(left, -kArmSwing, 0, kArmTorque));
  claw_motor_right = physics->create_revolute_joint(hub, right, hinge(right, 0, kArmSwing, kArmTorque));
}

void claw_machine::close() {
  // The hinge limits mirror each other, -20 to 0 on the left and 0 to 20 on the right, so closing
  // needs opposite signs. The limits end the swing, not this method.
  claw_motor_left.set_motor_speed(-motor_speed);
  claw_motor_right.set_motor_speed(motor_speed);
}

void claw_machine::open() {
  claw_motor_left.set_motor_speed(motor_speed);
  claw_motor_right.set_motor_speed(-motor_speed);
}

void claw_machine::stop_arms() {
  claw_motor_left.set_motor_speed(0);
  claw_motor_right.set_motor_speed(0);
}

double claw_machine::carriage_x() const {
  claw_horizontal_motor* c = carriage_.get();
  // With no carriage this reads as the left end of the rail, which leaves a left button no room to
  // move.
  return c ? c->x : claw_min_x;
}

void claw_machine::set_carriage_speed(double px_per_frame) {
  if (claw_horizontal_motor* c = carriage_.get()) c->set_speed(px_per_frame);
}

void claw_machine::pin_toy(claw_toy& toy) {
  claw_center* h = hub_.get();
  if (!h) return;
  if (rt::Body* body = rt::body_of(toy)) body->set_active(false);
  h->grabbed_toy = &toy;
}

void claw_machine::release_toy() {
  claw_center* h = hub_.get();
  claw_toy* toy = h ? h->grabbed_toy.get() : nullptr;
  if (!toy) return;
  if (rt::Body* body = rt::body_of(*toy)) {
    // The body is put at the hanging point and its old motion cleared before it becomes active, so
    // the toy drops from rest right under the hub.
    body->set_position(h->grab_x(), h->grab_y());
    body->set_velocity(0, 0);
    body->set_angular_velocity(0);
    body->set_active(true);
  }
  // Ends the carrying; otherwise the hub's next step would pull the toy back up.
  h->grabbed_toy.reset();
}

claw_toy* claw_machine::grabbed_toy() const {
  claw_center* h = hub_.get();
  return h ? h->grabbed_toy.get() : nullptr;
}

}  // namespace menus::claw
