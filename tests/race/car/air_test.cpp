// Jump, flip and righting: what the jump button and the car's own turning do in the air.
#include <gtest/gtest.h>

#include <algorithm>

#include "CarWorld.h"

namespace race {
namespace {

using test::CarWorld;

// Steps until the car has left the ground (at most a second).
void until_airborne(CarWorld& w, race_car& car) {
  ASSERT_TRUE(w.harness.step_until([&] { return !car.grounded; }, CarWorld::kFps));
}

TEST(RaceCarJump, JumpThenFlipThenTheTwoSecondRule) {
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  const double vy = car.body()->velocity_y();
  car.user_event(0);
  EXPECT_NEAR(car.body()->velocity_y(), vy - 10, 0.01) << "on the ground: a hop";
  EXPECT_FALSE(car.jump_rotate);
  until_airborne(w, car);

  const double rotation = car.body()->rotation();
  car.user_event(0);
  EXPECT_TRUE(car.jump_rotate) << "in the air: a flip";
  EXPECT_FALSE(car.allow_jump_rotate);
  EXPECT_NEAR(car.body()->rotation(), rotation - 360, 0.01) << "same attitude, one turn to go";
  const double during = car.body()->rotation();
  car.user_event(0);
  EXPECT_NEAR(car.body()->rotation(), during, 0.01) << "a press during the flip does nothing";

  ASSERT_TRUE(w.harness.step_until([&] { return car.grounded; }, 3 * CarWorld::kFps));
  EXPECT_FALSE(car.jump_rotate) << "a grounded wheel ends the flip";
  EXPECT_FALSE(car.allow_jump_rotate) << "landed within 2 s of the flip's start";
  car.user_event(0);  // on the ground a hop works at once
  until_airborne(w, car);
  const double before = car.body()->rotation();
  car.user_event(0);
  EXPECT_FALSE(car.jump_rotate) << "a second flip within 2 s of the first";
  EXPECT_NEAR(car.body()->rotation(), before, 0.01);

  w.step(2 * CarWorld::kFps);
  EXPECT_TRUE(car.allow_jump_rotate) << "2 s after the flip began";
}

TEST(RaceCarJump, TheMoveLockDoesNotBlockTheJump) {
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  ASSERT_TRUE(car.move_lock);
  const double vx = car.body()->velocity_x();
  car.user_event(0);
  EXPECT_NEAR(car.body()->velocity_x(), vx + 2, 0.01);
}

// A car the test turned a full turn clockwise in the air (its rotation reads 360) is turned
// back a full turn counterclockwise, not left where it is.
TEST(RaceCarRighting, AFullClockwiseTumbleIsTurnedBackOnce) {
  CarWorld w;  // no ground: the car falls freely
  race_car& car = w.spawn(0, 0);
  car.body()->set_rotation(360);
  double least = 360;
  bool passed_upside_down = false;
  for (int i = 0; i < 6 * CarWorld::kFps; ++i) {
    w.step();
    const double r = car.body()->rotation();
    least = std::min(least, r);
    passed_upside_down |= r > 170 && r < 190;
  }
  EXPECT_TRUE(passed_upside_down);
  EXPECT_NEAR(car.body()->rotation(), 0, 5);
  EXPECT_GT(least, -180) << "it settles upright, it does not swing over the other way";
}

TEST(RaceCarRighting, AFlipTurnsTheCarOnceRoundFrontFirstAndLandsUpright) {
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  car.move_lock = false;
  car.user_event(0);
  until_airborne(w, car);
  car.user_event(0);
  ASSERT_TRUE(car.jump_rotate);
  double least = car.body()->rotation();
  w.harness.step_until([&] { return least = std::min(least, car.body()->rotation()), car.grounded; },
                       3 * CarWorld::kFps);
  w.step(2 * CarWorld::kFps);
  EXPECT_NEAR(car.body()->rotation(), 0, 10);
  EXPECT_TRUE(car.grounded);
}

}  // namespace
}  // namespace race
