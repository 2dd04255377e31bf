// The race car as the race meets it: built from its record, braked while locked, driven by
// the pedal, jumping, flipping, righting itself, kicked free when stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CarWorld.h"
#include "race/car/car_camera.h"
#include "race/car/engine_pitch.h"
#include "race/car/player_progress.h"
#include "runtime/core/View.h"
#include "race/car/player_tire.h"

namespace race {
namespace {

using test::CarWorld;

// Most of these tests follow one path: a CarWorld gets a flat road, spawn places a car by its
// number and role (0 for the player, 1 for an opponent), settle lets it come to rest, and step
// runs frames before body, joints and flags are read. Driving needs move_lock cleared as well as
// an order, since a locked car stays braked whatever the pedal says. Orders such as user_event act
// at once, while pedal and lock are picked up by the next step. The camera and pitch rules are
// also called directly with plain numbers.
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
  // Unlocking comes after settling, and the start is measured after both, so the drop onto the
  // road does not count as distance driven.
  car.move_lock = false;
  car.pedal_press = true;
  const double start = car.body()->x();
  w.step(120);
  EXPECT_GT(car.body()->x() - start, 400);
  EXPECT_TRUE(car.throttle);
  EXPECT_TRUE(car.whells_joints[0].motor_enabled());
  car.pedal_press = false;
  // One frame is enough for the release to reach throttle and motor, and too short for friction to
  // stop the car, so the speed check still sees it rolling.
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
  // The opponent is car 2 and the player car 0, yet the torque follows the player's: 0.85 of it.
  EXPECT_DOUBLE_EQ(opponent.motor_torque, player.motor_torque * 0.85);
  EXPECT_TRUE(dynamic_cast<enemy_car*>(&opponent));
  EXPECT_FALSE(dynamic_cast<player_tire*>(opponent.whells_objects[0].get()));
  w.step(60);
  EXPECT_TRUE(opponent.grounded) << "an opponent's wheels meet the terrain";
}

TEST(RaceCar, TwoNitroCansOneSecondApartDoubleTheDrivenTorqueOnce) {
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(5, 0);  // rear-wheel drive
  rt::Joint& driven = car.whells_joints[0];
  rt::Joint& free_wheel = car.whells_joints[1];
  car.user_event(1);
  EXPECT_NEAR(driven.max_motor_torque(), 2 * car.motor_torque, 1e-3);
  // The second can comes at 1 s and must restart the 2 s timer. Had the first can's timer kept
  // running, the torque would fall back at 2 s, halfway through the wait that follows.
  w.step(CarWorld::kFps);
  car.user_event(1);
  EXPECT_NEAR(driven.max_motor_torque(), 2 * car.motor_torque, 1e-3) << "a second can does not add";
  w.step(2 * CarWorld::kFps - 1);
  EXPECT_NEAR(driven.max_motor_torque(), 2 * car.motor_torque, 1e-3) << "2 s from the second can";
  // The free wheel's limit is 0, so doubling must leave it at 0, and so must the end of the boost.
  EXPECT_EQ(free_wheel.max_motor_torque(), 0);
  w.step(1);
  EXPECT_NEAR(driven.max_motor_torque(), car.motor_torque, 1e-3);
  EXPECT_EQ(free_wheel.max_motor_torque(), 0);
}

TEST(RaceCar, DustRisesAtTheWheelsOnlyWhileDriving) {
  CarWorld w({.graphics = true});
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  auto& particles = *rt::Particles::of(w.world());
  // An empty system before the pedal goes down shows that the clouds counted later come from
  // driving, not from the landing.
  EXPECT_EQ(particles.count(w.race().ps), 0);
  car.move_lock = false;
  car.pedal_press = true;
  w.step(10);
  EXPECT_GT(particles.count(w.race().ps), 0);
  // Thrown back and up from where the wheel meets the road (straight down: 270 - 120).
  const rt::Span& direction = particles.type(w.race().pt_dust_clouds).direction;
  // Adding 720 before the modulo brings a negative midpoint into 0 to 360: -210 becomes 510, then
  // 150. The 5 degrees leave room for a contact that is not exactly below the wheel.
  EXPECT_NEAR(std::fmod((direction.min + direction.max) / 2 + 720, 360), 150, 5);
  EXPECT_NEAR(direction.max - direction.min, 40, 1e-9);
  car.pedal_press = false;
  w.step(40);  // the last clouds fade out
  EXPECT_EQ(particles.count(w.race().ps), 0);
}

TEST(RaceCarCamera, TheLeftEdgeNeverGoesBelowTheClamp) {
  struct Case {
    const char* what;
    double car_x, camera_x, clamp, expected;
  };
  // The camera aims at car x + 400 - half the view width, here 512, moves a tenth of the way and
  // is then clamped. At the wall the target is 188, so 195 would ease to 194.3, and the clamp
  // lifts it to 200. At the start the target is -112, the step gives -11.2 and the clamp holds -1.
  const Case cases[] = {
      {"eases a tenth of the way", 5000, 0, -1, (5000 + 400 - 512) * 0.1},
      {"default clamp at the start", 0, 0, -1, -1},
      {"held at the wall", 300, 195, 200, 200},
      {"free past the wall", 2000, 1000, 200, 1000 + (2000 + 400 - 512 - 1000) * 0.1},
  };
  for (const auto& c : cases) {
    rt::View view;
    view.camera_x = c.camera_x;
    follow_car(view, c.car_x, 0, c.clamp);
    EXPECT_NEAR(view.camera_x, c.expected, 1e-9) << c.what;
  }
}

TEST(RaceCarCamera, FollowsTheDrivingCarAndStandsStillWhileLocked) {
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(0, 0);
  car.cam_clamp_x = 100;
  w.settle(car);
  rt::View& view = w.world().view();
  // The clamp is already 100 here, so a camera at 0 shows that a locked car does not even apply
  // the clamp.
  EXPECT_EQ(view.camera_x, 0) << "locked: the camera stands";
  car.move_lock = false;
  car.pedal_press = true;
  double least = 1e9;
  for (int i = 0; i < 120; ++i) {
    w.step();
    // The smallest value over the whole drive is kept, so a dip below the clamp in a single frame
    // is caught even if the camera recovers.
    least = std::min(least, view.camera_x);
  }
  EXPECT_GE(least, 100);
  // Easing by a tenth a frame leaves the camera trailing a moving car by roughly ten frames of
  // travel, hence the wide tolerance.
  EXPECT_NEAR(view.camera_x, car.body()->x() + 400 - view.camera_w / 2, 200);
}

TEST(RaceCarEngine, PitchStaysBetweenOneAndOneAndAHalf) {
  EXPECT_DOUBLE_EQ(next_engine_pitch(1, {0, 0}), 1);
  EXPECT_DOUBLE_EQ(next_engine_pitch(1.5, {1e6}), 1.5);
  // With signs kept, -1500 and 1500 would cancel out and the pitch would stay at 1, as it does for
  // two wheels at rest.
  EXPECT_DOUBLE_EQ(next_engine_pitch(1, {-1500, 1500}), 1.1) << "spin either way counts";
  EXPECT_DOUBLE_EQ(next_engine_pitch(1.5, {}), 1.45) << "no driven wheel: idles down";
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(1, 0);  // the fastest-spinning wheels
  w.settle(car);
  car.audio_emitter.set_pitch(1);
  car.move_lock = false;
  car.pedal_press = true;
  // Both start outside the allowed range, so the first reading replaces them.
  double low = 2, high = 0;
  for (int i = 0; i < 240; ++i) {
    w.step();
    low = std::min(low, car.audio_emitter.pitch());
    high = std::max(high, car.audio_emitter.pitch());
  }
  EXPECT_GE(low, 1);
  EXPECT_LE(high, 1.5);
  EXPECT_GT(high, 1.3) << "the engine rises with the wheels";
}

// An instance the world can hold that also answers player_progress, so a test can set how far the
// player has come. At 0 it takes nothing off the opponent's speed.
struct Progress : rt::Instance, player_progress {
  double percent = 0;
  double progress_percent() const override { return percent; }
};

TEST(RaceCarOpponent, DrivesByTheLawUntilTheFinishLocksIt) {
  CarWorld w;
  w.flat();
  race_car& player = w.spawn(0, 0, 2000);
  // 301 px behind is one past the 300 px border at which the law switches to full speed.
  race_car& opponent = w.spawn(7, 1, 2000 - 301);
  opponent.motor_speed_forward = std::min(opponent.motor_speed_forward, 0.4 * player.motor_speed_forward);
  Progress& bar = w.world().create<Progress>(0, 0);
  w.settle(opponent);
  opponent.move_lock = false;
  w.step(1);
  EXPECT_TRUE(opponent.whells_joints[0].motor_enabled());
  EXPECT_GT(opponent.whells_joints[0].motor_speed(), 2) << "behind the zone: full speed";
  EXPECT_TRUE(opponent.throttle);

  player.body()->set_position(opponent.body()->x() - 2 * opponent.dist_to_slow_down - 10, player.body()->y());
  w.step(1);
  EXPECT_EQ(opponent.whells_joints[0].motor_speed(), 0) << "far ahead: it waits";
  EXPECT_FALSE(opponent.throttle);

  player.body()->set_position(opponent.body()->x(), player.body()->y());
  // At 0.95 the law keeps a twentieth of the curve's speed. That would have to exceed 40 before
  // the cut to beat the floor of 2.
  bar.percent = 0.95;
  w.step(1);
  EXPECT_NEAR(opponent.whells_joints[0].motor_speed(), 2, 1e-4) << "near the finish: the floor speed";

  opponent.move_lock = true;
  // With the player 5000 px behind, a running law would stop the motors, so a speed still at 2
  // proves the lock keeps the law from being applied.
  player.body()->set_position(opponent.body()->x() - 5000, player.body()->y());
  w.step(10);
  EXPECT_NEAR(opponent.whells_joints[0].motor_speed(), 2, 1e-4) << "locked: the motors stay as they were";
}

TEST(RaceCarOpponent, WithoutThePlayerItKeepsItsMotorsAsTheyAre) {
  CarWorld w;
  w.flat();
  race_car& player = w.spawn(0, 0, 2000);
  race_car& opponent = w.spawn(7, 1, 1000);
  opponent.move_lock = false;
  w.step(1);
  // The first step runs with the player present, so the motors hold a speed set by the law before
  // he goes.
  const double speed = opponent.whells_joints[0].motor_speed();
  player.destroy();
  w.step(10);
  EXPECT_EQ(opponent.whells_joints[0].motor_speed(), speed);
}

TEST(RaceCar, DestroyTakesItsWheelsAndJointsAlong) {
  CarWorld w;
  w.flat();
  race_car& car = w.spawn(0, 0);
  // References and joint handles are copied before the destroy, so they can be asked afterwards
  // whether their targets still exist.
  std::vector<rt::Ref<car_tire>> wheels = car.whells_objects;
  std::vector<rt::Joint> joints = car.whells_joints;
  car.destroy();
  w.step(1);
  for (auto& wheel : wheels) EXPECT_FALSE(wheel);
  for (auto& joint : joints) EXPECT_FALSE(joint.valid());
  EXPECT_EQ(w.world().count<car_tire>(), 0);
}

}  // namespace
}  // namespace race

namespace race {
namespace {

// A record that is empty or damaged makes a car without body or wheels that does nothing,
// rather than a crash (the race keeps such records out; the car must not fall over anyway).
TEST(RaceCar, ADamagedRecordGivesAHarmlessCar) {
  // Three kinds of damage: fields absent, fields present with wrong types inside, and a record
  // that is not an object at all.
  const nlohmann::json records[] = {
      nlohmann::json::object(),
      nlohmann::json::parse(R"({"fixture": {"shape": [[0, 0], "x", [1, 1]]}, "whells": [{"pos": "?"}]})"),
      nlohmann::json::array(),
  };
  for (const auto& record : records) {
    test::CarWorld w;
    w.flat();
    w.race().car_data_struct = record;
    race_car& car = w.world().create<player_car>(512, 240);
    w.frame_state().player_car_id = car.id();
    car.move_lock = false;
    car.pedal_press = true;
    car.user_event(0);
    car.user_event(1);
    w.step(60);
    car.stuck_kick();
    car.destroy();
    w.step(1);
    EXPECT_EQ(w.world().count<race_car>(), 0) << record.dump();
  }
}

}  // namespace
}  // namespace race

namespace race {
namespace {

TEST(RaceCar, ReversingUsesTheForwardSpeedsLevel) {
  test::CarWorld w;
  w.race().car_data_struct = test::car_record(0);
  auto& record = w.race().car_data_struct;
  record["motor_speed_forward"]["level"] = 1;
  // The reverse record's own level 3 would give -8 - 3 * 0.5 = -9.5. The forward level 1 gives
  // -8.5. Both edits must precede the create, which works the speeds out.
  record["motor_speed_backwards"] = {{"base", -8}, {"level", 3}, {"level_step", -0.5}};
  race_car& car = w.world().create<player_car>(0, 0);
  EXPECT_DOUBLE_EQ(car.motor_speed_backwards, -8.5);
}

TEST(RaceCar, DesktopKeysReverseJumpAndKick) {
  test::CarWorld w;
  w.flat();
  race_car& car = w.spawn(0, 0);
  w.settle(car);
  car.move_lock = false;
  w.harness.key_press(rt::key::left);
  w.step(60);
  EXPECT_LT(car.body()->velocity_x(), -1) << "Left reverses on the desktop";
  w.harness.key_release(rt::key::left);
  w.step(60);
  // Up is negative y, and the speed is read right before the tap so that the difference is the
  // jump's own push.
  const double vy = car.body()->velocity_y();
  w.harness.key_tap(rt::key::up);
  EXPECT_LT(car.body()->velocity_y(), vy - 5) << "Up jumps";
}

}  // namespace
}  // namespace race
