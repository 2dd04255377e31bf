#include <cmath>

#include "PhysicsScene.h"

namespace rt::test {
namespace {

// A slope of about 17 degrees falling to the right.
const std::vector<PhysicsVec> kSlope = {{-1000, 100}, {1000, 700}};

struct HoldCase {
  const char* name;
  bool motor;
  bool holds;
};
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class WheelMotorOnSlope : public PhysicsScene, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(WheelMotorOnSlope, SpeedZeroWithTorqueHoldsTheCar) {
  chain(kSlope, false);
  Car c = car(0, 300);
  for (auto& j : c.joints) {
    j.enable_motor(GetParam().motor);
    j.set_motor_speed(0);
  }
  step(90);  // lands and settles
  const double x = c.body->body().x();
  step(120);
  if (GetParam().holds)
    EXPECT_NEAR(c.body->body().x(), x, 1.0);
  else
    EXPECT_GT(c.body->body().x(), x + 50);
}

INSTANTIATE_TEST_SUITE_P(Motor, WheelMotorOnSlope,
                         ::testing::Values(HoldCase{"Braked", true, true}, HoldCase{"Free", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, PositiveWheelMotorSpeedDrivesACarFacingRightForward) {
  chain({{-2000, 400}, {2000, 400}}, false);
  Car c = car(0, 350);
  step(60);
  for (auto& j : c.joints) j.set_motor_speed(10);
  step(60);
  EXPECT_GT(c.body->body().x(), 100);
  EXPECT_GT(c.wheels[0]->body().angular_velocity(), 0);  // clockwise
}

TEST_F(PhysicsScene, PistonAndHingesKeepToTheirLimits) {
  // The claw: a kinematic carriage, a hub on a piston below it, an arm on a hinge.
  Thing& carriage = box(260, 47, 40, 10, 0, 1);
  carriage.body().set_kinematic(true);
  Thing& hub = world().create<Thing>(260, 135);
  FixtureDef round;
  round.set_circle(35, 1, -11);
  round.density = 1;
  round.group = 1;
  bind_fixture(hub, round);
  Thing& arm = box(255, 135, 8, 30, 1, 1);  // overlaps the hub: joined bodies do not collide
  hub.handles = arm.handles = any;

  PrismaticJointDef piston;
  piston.anchor_x = 260;
  piston.anchor_y = 63;
  piston.limit = true;
  piston.lower_translation = 10;
  piston.upper_translation = 180;
  piston.motor = true;
  piston.max_motor_force = 50;
  Joint p = physics().create_prismatic_joint(carriage, hub, piston);
  RevoluteJointDef hinge;
  hinge.anchor_x = 255;
  hinge.anchor_y = 135;
  hinge.limit = true;
  hinge.lower_angle = -20;
  hinge.upper_angle = 0;
  hinge.motor = true;
  hinge.max_motor_torque = 50;
  Joint h = physics().create_revolute_joint(hub, arm, hinge);
  ASSERT_TRUE(p.valid() && h.valid());

  step(60);  // held at speed 0 just under the lower limit
  EXPECT_NEAR(p.translation(), 10, 2);
  p.set_motor_speed(2);   // lower
  h.set_motor_speed(-2);  // close
  step(120);
  EXPECT_NEAR(p.translation(), 180, 1);
  EXPECT_NEAR(h.angle(), -20, 1);
  p.set_motor_speed(-2);  // raise
  h.set_motor_speed(2);   // open
  step(120);
  EXPECT_NEAR(p.translation(), 10, 1);
  EXPECT_NEAR(h.angle(), 0, 1);
  EXPECT_TRUE(hub.calls.empty());
  EXPECT_TRUE(arm.calls.empty());

  // The carriage holds its height and moves only at the speed it is given.
  carriage.body().set_velocity(2, 0);
  step(30);
  EXPECT_NEAR(carriage.body().x(), 320, 0.1);
  EXPECT_NEAR(carriage.body().y(), 47, 1e-3);
}

TEST_F(PhysicsScene, DeletedJointsAndJointsOfGoneBodiesAreEmpty) {
  chain({{-2000, 400}, {2000, 400}}, false);
  Car c = car(0, 300);
  step(60);
  c.joints[0].destroy();
  EXPECT_FALSE(c.joints[0].valid());
  c.joints[0].set_motor_speed(5);  // harmless on a deleted joint
  c.joints[0].destroy();
  EXPECT_TRUE(c.joints[1].valid());
  c.wheels[1]->destroy();
  step();
  EXPECT_FALSE(c.joints[1].valid());
  EXPECT_EQ(c.joints[1].translation(), 0);
  step(30);  // the body and its remaining wheel carry on without the joints
  EXPECT_TRUE(c.wheels[0]->body().valid());
}

}  // namespace
}  // namespace rt::test
