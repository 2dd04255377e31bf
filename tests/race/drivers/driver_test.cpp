// The driver figures: which animation a figure shows as its car drives, and the player's tease
// when passing opponents, on real cars in a small physics room.
#include <gtest/gtest.h>

#include "frame/startup/set_prefs.h"
#include "race/car/CarWorld.h"
#include "race/drivers/car_driver.h"
#include "race/drivers/car_driver_arm.h"
#include "race/drivers/driver_animation.h"
#include "runtime/audio/AudioSetup.h"
#include "runtime/physics/Body.h"
#include "runtime/skeleton/Skeleton.h"

namespace race::test {
namespace {

// The animation rules are tested twice: first as plain functions fed with one moment (current
// animation, role, speed, throttle, overtaking), then on figures riding real cars. A step rule may
// switch between idle, riding and the tease, and an empty answer keeps what is showing. The tease
// is left through the end rule alone. The fixture lines up a player and two opponents, and tests
// move bodies past one another to cause an overtaking in the following step.
struct StepCase {
  const char* what;
  const char* current;
  bool player, overtook;
  double speed;
  bool throttle;
  const char* expected;  // empty: stays as it is
};

TEST(DriverAnimation, TheStepRulesByAnimationSpeedThrottleAndOvertaking) {
  const StepCase cases[] = {
      {"fast with throttle starts riding", kIdle, false, false, 6, true, kRides},
      {"just too slow stays idle", kIdle, false, false, 5.9, true, ""},
      {"coasting fast shows idle", kRides, false, false, 8, false, kIdle},
      {"fast without throttle never starts riding", kIdle, false, false, 8, false, ""},
      {"slowing below 6 stops riding", kRides, false, false, 5, true, kIdle},
      {"the player passing from idle teases", kIdle, true, true, 0, false, kOvertaking},
      {"the player passing while riding teases", kRides, true, true, 10, true, kOvertaking},
      {"passing as the car reaches 6 still teases", kIdle, true, true, 6, true, kOvertaking},
      {"an opponent never teases", kIdle, false, true, 10, true, kRides},
      {"the tease ignores speed and throttle", kOvertaking, true, false, 1, false, ""},
      {"a pass during the tease starts nothing", kOvertaking, true, true, 10, true, ""},
  };
  for (const auto& c : cases) {
    DriverMoment m;
    m.current = c.current;
    m.player = c.player;
    m.overtook = c.overtook;
    m.speed = c.speed;
    m.throttle = c.throttle;
    EXPECT_EQ(driver_step_animation(m), c.expected) << c.what;
  }
}

TEST(DriverAnimation, AtTheEndOfTheTeaseTheSpeedAloneDecides) {
  // The border here is 4, while the step rule needs 6 to keep riding. A car at 5 therefore leaves
  // the tease riding and is turned to idle by the next step rule.
  EXPECT_EQ(driver_end_animation(kOvertaking, 4), kRides);
  EXPECT_EQ(driver_end_animation(kOvertaking, 3.9), kIdle);
  EXPECT_EQ(driver_end_animation(kRides, 0), "");
  EXPECT_EQ(driver_end_animation(kIdle, 10), "");
}

// The player's car with two opponents on a long flat road.
class Drivers : public ::testing::Test {
 protected:
  Drivers() {
    frame::set_prefs(w.world());
    // Set after the preferences are loaded, so sound is on whatever they hold.
    w.frame_state().sound = 1;
    w.flat();
  }
  // The player at x 500 and the opponents at first_x and second_x, settled on their wheels.
  void line_up(double first_x = 900, double second_x = 1300) {
    player = &w.spawn(0, 0, 500, 340);
    first = &w.spawn(1, 1, first_x, 340);
    second = &w.spawn(2, 2, second_x, 340);
    // The cars are spawned above the road, and these frames let them land before a test moves them
    // or reads their pose.
    w.step(60);
  }
  static car_driver& figure(race_car& car) {
    car_driver* found = nullptr;
    // A figure stores its car's id, so it is found by going through the figures and comparing ids.
    car.world().each<car_driver>([&](car_driver& d) {
      if (d.car == car.id()) found = &d;
    });
    EXPECT_TRUE(found);
    return *found;
  }
  static std::string arm_animation(car_driver& d) { return rt::skeleton_animation(*d.world().find(d.arm)); }
  // Puts a car's body at x on the road, keeping its height.
  static void move_to(race_car& car, double x) {
    car.body()->set_position(x, car.body()->y());
    // Body and instance each hold a position; setting both keeps them in agreement until the next
    // step.
    car.x = x;
  }
  rt::Audio& audio() { return rt::audio(w.world()); }
  bool tongue() { return audio().is_sound_playing(car_driver::kTongueSound); }

  CarWorld w{{.graphics = true, .audio = true, .game = true}};
  race_car *player = nullptr, *first = nullptr, *second = nullptr;
};

TEST_F(Drivers, EveryCarCarriesItsOwnFigureAndArmSeatedOnTheBodyAndTheyGoWithIt) {
  line_up();
  const int pictures[] = {75, 142, 121}, arms[] = {174, 100, 130};
  race_car* cars[] = {player, first, second};
  for (int i = 0; i < 3; ++i) {
    car_driver& d = figure(*cars[i]);
    EXPECT_EQ(d.sprite_index, pictures[i]);
    EXPECT_EQ(d.world().find(d.arm)->sprite_index, arms[i]);
    EXPECT_EQ(d.animation(), kIdle);
    // A smaller depth is drawn in front: the figure covers the body and the body covers the arm.
    EXPECT_LT(d.depth, cars[i]->depth);
    EXPECT_GT(d.world().find(d.arm)->depth, cars[i]->depth);
    // The seat is stored as a length and a direction in degrees and turns with the car. The sine
    // is subtracted because y grows downwards: a direction of 90 on a level car puts the figure
    // straight above the car's origin.
    const double a = (cars[i]->driver_dir + cars[i]->image_angle) * 3.14159265358979 / 180;
    EXPECT_NEAR(d.x, cars[i]->x + cars[i]->driver_len * std::cos(a), 1e-6);
    EXPECT_NEAR(d.y, cars[i]->y - cars[i]->driver_len * std::sin(a), 1e-6);
    EXPECT_DOUBLE_EQ(d.image_angle, cars[i]->image_angle);
  }
  first->destroy();
  w.step();
  EXPECT_EQ(w.world().count<car_driver>(), 2);
  EXPECT_EQ(w.world().count<car_driver_arm>(), 2);
}

TEST_F(Drivers, PassingTwoOpponentsInOneFrameTeasesOnceAndTheTeasePlaysToItsEnd) {
  line_up();
  car_driver& d = figure(*player);
  ASSERT_FALSE(audio().silent()) << "the test needs the loopback output";
  // Counted before the pass, so that the tongue is the one voice added.
  const int voices = audio().voice_count();
  // From 500 to 1500 in one move takes the player past both opponents, at 900 and 1300, within a
  // single step.
  move_to(*player, 1500);
  w.step();
  EXPECT_EQ(d.animation(), kOvertaking);
  EXPECT_EQ(arm_animation(d), kOvertaking);
  EXPECT_TRUE(tongue());
  EXPECT_EQ(audio().voice_count(), voices + 1) << "one tongue for two opponents passed";
  // Driving hard during the tease does not cut it short.
  player->move_lock = false;
  player->pedal_press = true;
  int frames = 0;
  // The cap of 600 frames ends the loop if the tease never does, and the check below then fails
  // instead of the test hanging.
  while (d.animation() == kOvertaking && frames < 600) {
    w.step();
    ++frames;
  }
  EXPECT_GT(frames, 10);
  EXPECT_LT(frames, 600);
  // At its end the car's speed picks what follows.
  EXPECT_EQ(d.animation(), player->body()->velocity_x() >= 4 ? kRides : kIdle);
}

TEST_F(Drivers, AnOpponentPassingThePlayerStartsNothing) {
  // Both opponents start behind the player at 500 and are then put ahead of him, so the order
  // changes without the player having passed anyone.
  line_up(100, 200);
  move_to(*first, 700);
  move_to(*second, 800);
  w.step(2);
  for (race_car* car : {player, first, second}) EXPECT_NE(figure(*car).animation(), kOvertaking);
  EXPECT_FALSE(tongue());
}

TEST_F(Drivers, WhileThePauseLastsNothingSwitchesAndTheFiguresStandStill) {
  line_up();
  car_driver& d = figure(*player);
  // The pause begins before the move, so the pass happens entirely within it.
  w.race().pause = true;
  move_to(*player, 1500);
  w.step(2);
  EXPECT_EQ(d.animation(), kIdle);
  EXPECT_EQ(d.image_speed, 0);
  EXPECT_EQ(w.world().find(d.arm)->image_speed, 0);
  // Taken once the pause has reached the figures; an image speed of 0 must then hold this frame
  // for the next 30 steps.
  const double frozen = rt::skeleton_frame(d);
  w.step(30);
  EXPECT_DOUBLE_EQ(rt::skeleton_frame(d), frozen);
  EXPECT_FALSE(tongue());
  w.race().pause = false;
  w.step(2);
  EXPECT_EQ(d.image_speed, 1);
}

}  // namespace
}  // namespace race::test
