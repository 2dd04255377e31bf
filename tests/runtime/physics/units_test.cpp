#include <cmath>

#include "PhysicsScene.h"

namespace rt::test {
namespace {

class Units : public PhysicsScene {
 protected:
  void SetUp() override {
    RoomDef calm;
    calm.id = 2;
    calm.physics = true;
    calm.gravity_y = 0;
    world().add_room(calm);
    world().goto_room(2);
    step();
  }
  Thing& loose_box(double x, double y) {
    FixtureDef def = box_def(30, 30);  // 60 px square: one square metre
    def.linear_damping = def.angular_damping = 0;
    Thing& t = world().create<Thing>(x, y);
    bind_fixture(t, def);
    return t;
  }
};

TEST_F(Units, RotationReads360AfterOneClockwiseTurnAndIsNeverWrapped) {
  Thing& wheel = loose_box(0, 0);
  wheel.body().set_angular_velocity(360);  // degrees per second
  step(60);
  EXPECT_NEAR(wheel.body().rotation(), 360, 0.01);
  EXPECT_NEAR(wheel.image_angle, -360, 0.01);  // the drawn angle is its negative
  step(30);
  EXPECT_NEAR(wheel.body().rotation(), 540, 0.02);
  wheel.body().set_rotation(wheel.body().rotation() - 360);
  EXPECT_NEAR(wheel.body().rotation(), 180, 0.02);
}

TEST_F(Units, ClockwiseIsClockwiseOnScreen) {
  // A circle 50 px right of the origin, turned a quarter clockwise, sits 50 px below it.
  Thing& t = world().create<Thing>(100, 100);
  FixtureDef def;
  def.set_circle(5, 50, 0);
  bind_fixture(t, def);
  t.body().set_rotation(90);
  double sx = 0, sy = 0;
  int n = 0;
  debug_draw_shapes(t, 0xFF0000, [&](PhysicsVec from, PhysicsVec, std::uint32_t rgb) {
    EXPECT_EQ(rgb, 0xFF0000u);
    sx += from.x;
    sy += from.y;
    ++n;
  });
  ASSERT_GT(n, 0);
  EXPECT_NEAR(sx / n, 100, 1);  // centre of the outline
  EXPECT_NEAR(sy / n, 150, 1);
}

TEST_F(Units, VelocityIsPixelsPerFrameAtTheRoomsFrameRate) {
  Thing& t = loose_box(0, 0);
  t.body().set_velocity(3, -2);
  step(10);
  EXPECT_NEAR(t.body().x(), 30, 0.01);
  EXPECT_NEAR(t.body().y(), -20, 0.01);
  EXPECT_NEAR(t.x, t.body().x(), 1e-9);
  world().set_fps(30);  // the same motion is twice the pixels per frame at half the rate
  EXPECT_NEAR(t.body().velocity_x(), 6, 1e-4);
  t.body().set_velocity(3, 0);
  step(10);
  EXPECT_NEAR(t.body().x(), 60, 0.02);
}

TEST_F(Units, MassImpulsesAndTorquesUseTheSolversUnits) {
  Thing& t = loose_box(0, 0);
  EXPECT_NEAR(t.body().mass(), 1, 1e-5);  // density 1 over one square metre
  EXPECT_NEAR(t.body().inertia(), 1.0 / 6, 1e-4);
  ASSERT_TRUE(t.body().set_mass_properties(4, 0, 0, t.body().inertia()));
  EXPECT_NEAR(t.body().mass(), 4, 1e-5);
  // An impulse of mass x 2 N s gives 2 m/s, which is 2 px a frame at 60 frames a second.
  t.body().apply_impulse(t.body().x(), t.body().y(), 0, -2 * t.body().mass());
  EXPECT_NEAR(t.body().velocity_y(), -2, 1e-4);
  EXPECT_NEAR(t.body().angular_velocity(), 0, 1e-4);
  // A positive angular impulse turns clockwise.
  t.body().apply_angular_impulse(0.1);
  EXPECT_GT(t.body().angular_velocity(), 0);

  // A centre of mass moved off the origin and read back.
  ASSERT_TRUE(t.body().set_mass_properties(2, 15, -5, 0.5));
  EXPECT_NEAR(t.body().centre_of_mass().x, 15, 1e-4);
  EXPECT_NEAR(t.body().centre_of_mass().y, -5, 1e-4);
  EXPECT_NEAR(t.body().inertia(), 0.5, 1e-4);
  EXPECT_FALSE(t.body().set_mass_properties(0, 0, 0, 1));
  EXPECT_FALSE(t.body().set_mass_properties(NAN, 0, 0, 1));
}

}  // namespace
}  // namespace rt::test
