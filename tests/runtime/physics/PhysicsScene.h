/*
 * Gives physics tests a running room and short ways to fill it. The constructor installs physics
 * and starts a physics room, so a test can create bodies at once, call step, then read positions
 * through body() or contacts through calls. Sizes and positions are in pixels with y pointing
 * down, and boxes are given by half their width and height. Contacts depend on the group passed
 * in: two bodies sharing a positive group collide without handlers, while group 0 needs a handler
 * on one side.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "runtime/harness/Harness.h"
#include "runtime/physics/Physics.h"

namespace rt::test {

// An object whose contact handlers are chosen per instance, recording every call.
class Thing : public Instance {
 public:
  std::function<bool(const Instance&)> handles;
  std::function<void(Thing& self, Instance& other)> react;
  struct Call {
    std::uint64_t frame;
    InstanceId other;
    ContactInfo info;
  };
  std::vector<Call> calls;

  // With no predicate set this answers false, so a plain Thing counts as having no handler.
  bool handles_contact_with(const Instance& other) const override { return handles && handles(other); }
  void on_contact(Instance& other) override {
    // Recorded before react runs, since react may destroy or move either instance.
    calls.push_back({world().frame(), other.id(), current_contact(world())});
    if (react) react(*this, other);
  }
  Body& body() const { return *body_of(*this); }
};

inline bool any(const Instance&) { return true; }

struct Car {
  Thing* body;
  Thing* wheels[2];
  Joint joints[2];
};

// A room with physics at 60 frames a second and gravity 10 m/s^2 down.
class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() {
    install_physics(world());
    RoomDef room;
    room.id = 1;
    room.physics = true;
    room.speed = 60;
    world().add_room(room);
    world().start_in(1);
  }
  World& world() { return harness.world(); }
  // Valid only while the current room has physics; physics_world is null elsewhere.
  PhysicsWorld& physics() { return *physics_world(world()); }
  void step(int frames = 1) { harness.step(frames); }

  static FixtureDef box_def(double half_w, double half_h, double density = 1, int group = 0) {
    FixtureDef def;
    def.set_box(half_w, half_h);
    def.density = density;
    def.group = group;
    return def;
  }
  Thing& box(double x, double y, double half_w, double half_h, double density = 1, int group = 0) {
    Thing& t = world().create<Thing>(x, y);
    EXPECT_NE(bind_fixture(t, box_def(half_w, half_h, density, group)), kNoFixture);
    return t;
  }
  Thing& chain(const std::vector<PhysicsVec>& points, bool closed, int group = 1) {
    Thing& t = world().create<Thing>(0, 0);
    FixtureDef def;
    def.set_chain(closed);
    for (auto p : points) EXPECT_TRUE(def.add_point(p.x, p.y));
    // Zero density makes the body static. With the instance at (0, 0), the points are also room
    // coordinates.
    def.density = 0;
    def.friction = 0.9;
    def.group = group;
    EXPECT_NE(bind_fixture(t, def), kNoFixture);
    return t;
  }
  // A box on two sprung wheels with motors, its wheels 45 px either side and 30 px below.
  Car car(double x, double y, int group = 1) {
    Car c{};
    c.body = &box(x, y, 60, 15, 1, group);
    for (int i = 0; i < 2; ++i) {
      // For a car at (0, 200) the wheels sit at (-45, 230) and (45, 230). Their tops, at y = 210,
      // reach into the body, whose underside is at 215; this works because jointed bodies do not
      // collide.
      const double wx = x + (i == 0 ? -45 : 45), wy = y + 30;
      Thing& w = world().create<Thing>(wx, wy);
      FixtureDef def;
      def.set_circle(20);
      def.density = 1;
      def.friction = 0.9;
      def.group = group;
      bind_fixture(w, def);
      WheelJointDef jd;
      jd.anchor_x = wx;
      jd.anchor_y = wy;
      jd.motor = true;
      jd.max_motor_torque = 100;
      jd.frequency = 4;
      jd.damping_ratio = 0.7;
      c.wheels[i] = &w;
      c.joints[i] = physics().create_wheel_joint(*c.body, w, jd);
    }
    return c;
  }

  Harness harness;
};

}  // namespace rt::test
