// The race car drawn by the real renderer: body and wheels where the physics has them, with
// their own pictures. Leaves race_car.png in the test's folder for a look.
#include <gtest/gtest.h>

#include "CarWorld.h"
#include "frame/draw/image_cache.h"
#include "race/car/car_tire.h"
#include "runtime/gfx/Renderer.h"

namespace race {
namespace {

using test::CarWorld;

TEST(RaceCarScreen, BodyAndWheelsAreDrawnWhereThePhysicsHasThem) {
  CarWorld w({.graphics = true, .game = true});
  w.chain({{-2000, 450}, {600, 450}, {1100, 330}, {1500, 380}, {3000, 380}});
  race_car& car = w.spawn(0, 0, 300, 380);
  race_car& rival = w.spawn(7, 1, 100, 380);
  rt::View& view = w.world().view();
  view.camera_w = 1024 * 1.3;
  view.camera_h = 575 * 1.3;
  view.camera_x = 300 + 400 - view.camera_w / 2;
  view.camera_y = 380 - view.camera_h / 2;
  w.step(30);
  car.move_lock = rival.move_lock = false;
  car.pedal_press = true;
  w.harness.step_until([&] { return car.body()->x() > 800; }, 5 * CarWorld::kFps);
  EXPECT_NE(car.sprite_index, frame::placeholder_sprite);
  EXPECT_NE(car.spr_tire[0], frame::placeholder_sprite);
  for (auto& wheel : car.whells_objects) {
    EXPECT_NEAR(wheel->x, rt::body_of(*wheel.get())->x(), 1e-6);
    EXPECT_EQ(wheel->depth, car.depth - 1) << "the wheels in front of the body";
  }
  EXPECT_NEAR(car.image_angle, -car.body()->rotation(), 1e-6);
  ASSERT_TRUE(w.harness.screenshot("race_car.png"));
}

}  // namespace
}  // namespace race
