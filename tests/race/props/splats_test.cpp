// Screen splats and water bottles drawn by the real renderer, whose skeletal animations the
// splats play: where they stand, what they play and when they go.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "race/RaceHarness.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/hud/pedal.h"
#include "race/level/bind_race_cars.h"
#include "race/props/sp_mud.h"
#include "race/props/sp_water_bottle.h"
#include "race/splats/blobs_on_screen.h"
#include "runtime/core/Ref.h"
#include "runtime/skeleton/Skeleton.h"

namespace race::test {
namespace {

namespace fs = std::filesystem;

// Creates splats and bottles in a race on the real renderer, because the checks read the names and
// frames of skeletal animations that really play. The constructor leaves the car standing at the
// start, so a bottle set down in it bursts at the next step, while one placed far off waits. A
// splat goes by itself when its animation ends, so the test that waits for this keeps a Ref and
// asks it, not the object.
class Splats : public ::testing::Test {
 protected:
  Splats() {
    bind_race_cars(g.world());
    g.enter_race(0, 2);
    g.h().step(3);
  }
  rt::World& w() { return g.world(); }
  race_car& player() { return *race_car::player_car(w()); }
  RaceHarness g{/*graphics=*/true};
};

TEST_F(Splats, ManySplatsAtOnceAllStandOnTheScreenWhereverTheCameraIs) {
  rt::View& v = w().view();
  // The view is moved and widened so that a splat placed in room coordinates would fall outside
  // the gui_w by gui_h area that the checks below use.
  v.camera_x += 5000;
  v.camera_y -= 3000;
  v.camera_w *= 3;
  splash_screen(w(), "dirt_", 2, 300, 300);
  const auto blobs = w().all<blobs_on_screen>();
  ASSERT_EQ(blobs.size(), 300u);
  for (const auto* b : blobs) {
    EXPECT_GE(b->x, 0);
    EXPECT_LE(b->x, v.gui_w);
    EXPECT_GE(b->y, 0);
    EXPECT_LE(b->y, v.gui_h);
  }
}

TEST_F(Splats, ASplatPlaysItsNamedAnimationFromTheFirstFrameOnceAndGoes) {
  for (const char* name : {"dirt_1", "red_3", "blue_0"}) {
    SCOPED_TRACE(name);
    auto& blob = w().create<blobs_on_screen>(0, 0, blobs_on_screen::kDepth);
    ASSERT_TRUE(blob.play(name));
    const rt::Ref<blobs_on_screen> held(&blob);
    EXPECT_EQ(rt::skeleton_animation(blob), name);
    EXPECT_DOUBLE_EQ(rt::skeleton_frame(blob), 0);
    g.h().step();
    ASSERT_TRUE(held);
    EXPECT_GT(rt::skeleton_frame(*held.get()), 0);
    EXPECT_TRUE(g.h().step_until([&] { return !held; }, 10 * w().fps())) << "gone when it ends";
  }
  auto& missing = w().create<blobs_on_screen>(0, 0, blobs_on_screen::kDepth);
  const rt::Ref<blobs_on_screen> held(&missing);
  // The splat is destroyed inside play() itself, with no step in between, so a caller must not use
  // it after false comes back.
  EXPECT_FALSE(missing.play("green_9"));
  EXPECT_FALSE(held) << "a splat the art cannot play goes at once";
}

TEST_F(Splats, ABottleStandsWhereItIsPlacedUntilTheCarComes) {
  race_car& car = player();
  auto& ahead = w().create<sp_water_bottle>(car.x + 1500, car.y - 40, 0);
  const double ax = ahead.x, ay = ahead.y;
  const rt::Ref<sp_water_bottle> held(&ahead);
  auto& bottle = w().create<sp_water_bottle>(car.x, car.y, 0);
  bottle.data = nlohmann::json::object();
  g.h().step();  // set up, and burst by the car standing in it
  EXPECT_FALSE(w().all<blobs_on_screen>().empty());
  // Two seconds at 60 frames, long enough for a bottle free to fall to leave its place by far more
  // than half a pixel.
  g.h().step(120);
  ASSERT_TRUE(held);
  EXPECT_NEAR(held->x, ax, 0.5) << "held where the map put it";
  EXPECT_NEAR(held->y, ay, 0.5);
}

TEST_F(Splats, EachBurstSplashesInTheBottlesColour) {
  for (int i = 0; i < 6; ++i) {
    for (auto* b : w().all<blobs_on_screen>()) b->destroy();
    // It stands 2000 px above the car, out of its reach, so the burst comes from collide() alone;
    // the step before that sets the bottle up.
    auto& bottle = w().create<sp_water_bottle>(player().x, player().y - 2000, 0);
    g.h().step();
    const std::string colour = sp_water_bottle::kLiquids[bottle.color].name;
    bottle.collide();
    const auto blobs = w().all<blobs_on_screen>();
    ASSERT_GE(blobs.size(), 3u);
    ASSERT_LE(blobs.size(), 6u);
    // rfind with position 0 matches only at the start of the name, so red_3 passes for red, and
    // the underscore keeps a longer colour name from passing.
    for (auto* b : blobs) EXPECT_EQ(rt::skeleton_animation(*b).rfind(colour + "_", 0), 0u) << colour;
  }
}

// Pictures to look at: a race in progress with its props, and mud on the screen.
TEST_F(Splats, Screenshots) {
  const fs::path dir = "/tmp/props";
  fs::create_directories(dir);
  const auto box = w().first<pedal>()->mask_box();
  ASSERT_TRUE(box);
  g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
  g.h().step(8 * 60);
  ASSERT_TRUE(g.h().screenshot(dir / "midrace_props.png"));
  race_car& car = player();
  w().create<sp_mud>(car.whells_objects.front()->x, car.whells_objects.front()->y, 0);
  g.h().step(12);
  EXPECT_FALSE(w().all<blobs_on_screen>().empty());
  ASSERT_TRUE(g.h().screenshot(dir / "mud_splats.png"));
}

}  // namespace
}  // namespace race::test
