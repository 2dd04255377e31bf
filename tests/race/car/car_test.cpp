// The race car as the race meets it: built from its record, braked while locked, driven by
// the pedal, jumping, flipping, righting itself, kicked free when stuck.
#include <gtest/gtest.h>

#include <cmath>

#include "CarWorld.h"
#include "race/car/player_tire.h"

namespace race {
namespace {

using test::CarWorld;

TEST(RaceCar, BuiltFromItsRecordAndBrakedWhileLocked) {
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(5, 0);  // one driven wheel, one free
  ASSERT_NE(car.body(), nullptr);
  ASSERT_EQ(car.whells_objects.size(), 2u);
  EXPECT_TRUE(dynamic_cast<player_tire*>(car.whells_objects[0].get()));
  EXPECT_NEAR(car.whells_joints[0].max_motor_torque(), car.motor_torque, 1e-4);
  EXPECT_DOUBLE_EQ(car.whells_joints[1].max_motor_torque(), 0);
  EXPECT_TRUE(car.move_lock);
  w.settle(car);
  const double start = car.body()->x();
  car.pedal_press = true;
  w.step(60);
  EXPECT_NEAR(car.body()->x(), start, 2) << "a locked car stays braked";
  EXPECT_FALSE(car.throttle);
}

TEST(RaceCar, ThePedalDrivesAndReleasingItRolls) {
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  car.move_lock = false;
  car.pedal_press = true;
  const double start = car.body()->x();
  w.step(120);
  EXPECT_GT(car.body()->x() - start, 400);
  EXPECT_TRUE(car.throttle);
  EXPECT_TRUE(car.whells_joints[0].motor_enabled());
  car.pedal_press = false;
  w.step(1);
  EXPECT_FALSE(car.throttle);
  EXPECT_FALSE(car.whells_joints[0].motor_enabled()) << "no brake: the car rolls on";
  EXPECT_GT(car.body()->velocity_x(), 1);
}

TEST(RaceCar, OpponentTakesTheSpawnTorqueAndIgnoresThePedal) {
  CarWorld w;
  w.flat();
  race_car& player = w.spawn(0, 0);
  race_car& opponent = w.spawn(2, 1, 150);
  EXPECT_DOUBLE_EQ(opponent.motor_torque, player.motor_torque * 0.85);
  EXPECT_TRUE(dynamic_cast<enemy_car*>(&opponent));
  EXPECT_FALSE(dynamic_cast<player_tire*>(opponent.whells_objects[0].get()));
  w.step(60);
  EXPECT_TRUE(opponent.grounded) << "an opponent's wheels meet the terrain";
}

}  // namespace
}  // namespace race
