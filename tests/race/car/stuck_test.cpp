// A car stuck on its roof is kicked free; one with a wheel on the ground is left to drive.
#include <gtest/gtest.h>

#include <vector>

#include "CarWorld.h"
#include "race/car/car_tire.h"

namespace race {
namespace {

using test::CarWorld;

constexpr double kFloor = 400;

// Car 0 turned upside down, lying on its roof on the floor.
race_car& car_on_its_roof(CarWorld& w) {
  w.flat(kFloor);
  race_car& car = w.spawn(0, 0, 512, kFloor - 41);
  rt::Body& body = *car.body();
  body.set_rotation(180);
  for (auto& wheel : car.whells_objects) {
    rt::Body& wb = *rt::body_of(*wheel.get());
    wb.set_position(2 * body.x() - wb.x(), 2 * body.y() - wb.y());
  }
  return car;
}

// Frames at which the body was thrown upwards. wedged: the car is kept from turning, as if
// caught between rocks, so it stays on its roof.
std::vector<int> kicks_within(CarWorld& w, race_car& car, int frames, bool wedged) {
  std::vector<int> at;
  rt::Body& body = *car.body();
  for (int i = 1; i <= frames; ++i) {
    if (wedged) {
      body.set_rotation(180);
      body.set_angular_velocity(0);
    }
    const double vy = body.velocity_y();
    w.step();
    if (body.velocity_y() - vy < -6) at.push_back(i);
  }
  return at;
}

TEST(RaceCarStuck, OnItsRoofItIsKickedAfterThirtyFramesAndAgainWhileItStaysSo) {
  CarWorld w;
  race_car& car = car_on_its_roof(w);
  const auto kicks = kicks_within(w, car, 5 * CarWorld::kFps, true);
  ASSERT_GE(kicks.size(), 2u);
  // The roof's contact is reported with frame 1's physics, the watch starts in frame 2's
  // step, and its timer runs out 30 frames later.
  EXPECT_EQ(kicks[0], 2 + race_car::kStuckFrames);
  // Thrown up, it falls back on its roof: the watch starts again and kicks 30 frames later.
  EXPECT_GT(kicks[1] - kicks[0], race_car::kStuckFrames);
}

TEST(RaceCarStuck, ACarOnItsRoofIsBackOnItsWheelsSoon) {
  CarWorld w;
  race_car& car = car_on_its_roof(w);
  kicks_within(w, car, 4 * CarWorld::kFps, false);
  EXPECT_TRUE(car.grounded);
  EXPECT_NEAR(car.body()->rotation(), 0, 10);
}

TEST(RaceCarStuck, AWheelOnTheGroundMeansNoKick) {
  CarWorld w;
  race_car& car = car_on_its_roof(w);
  // A ledge over the car that one upturned wheel rests against.
  const rt::Body& wheel = *rt::body_of(*car.whells_objects[0].get());
  w.box(wheel.x(), wheel.y() - 34 - 10, 30, 10);
  const auto kicks = kicks_within(w, car, 3 * CarWorld::kFps, true);
  EXPECT_TRUE(car.grounded);
  EXPECT_TRUE(car.ground_col);
  EXPECT_TRUE(kicks.empty()) << "kicked at frame " << kicks.front();
}

}  // namespace
}  // namespace race
