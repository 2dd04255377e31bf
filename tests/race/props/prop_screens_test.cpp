// Pictures of the road props in a real race on one track of each season, drawn by the real
// renderer: the pedal's hint hand before the start, the race under way before its landscape,
// the first mud on the screen, a parked car just wrecked with its pieces and smoke, and the
// car on a springboard. Written to screens/ in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "race/RaceHarness.h"
#include "race/car/race_car.h"
#include "race/hint/hnd.h"
#include "race/hud/pedal.h"
#include "race/level/bind_race_cars.h"
#include "race/props/PropTally.h"
#include "race/props/phy_particle.h"
#include "race/splats/blobs_on_screen.h"
#include "race/springboards/sp_springboard.h"
#include "race/wrecks/sp_car.h"

namespace race::test {
namespace {

namespace fs = std::filesystem;

class PropScreens : public ::testing::TestWithParam<int> {};

TEST_P(PropScreens, HandMidRaceMudWreckAndSpringboard) {
  const int season = GetParam();
  const fs::path dir = fs::path(HILLHOP_BUILD_DATA_DIR).parent_path() / "screens";
  fs::create_directories(dir);
  const std::string name = std::string(season == 0 ? "summer" : season == 1 ? "winter" : "autumn") + "_7";
  auto shot = [&](const char* stage, RaceHarness& g) {
    ASSERT_TRUE(g.h().screenshot(dir / (name + "_" + stage + ".png")));
  };
  RaceHarness g(/*graphics=*/true);
  rt::World& w = g.world();
  bind_race_cars(w);
  g.enter_race(season, 7, 0);  // tracks with parked cars, mud and springboards
  g.h().step(2);
  ASSERT_TRUE(g.h().step_until([&] { return w.first<hnd>() != nullptr; }, 5 * 60));
  g.h().step(20);
  shot("hand", g);

  const auto box = w.first<pedal>()->mask_box();
  ASSERT_TRUE(box);
  g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
  // On along the road: the race under way, then the first mud and the first wreck, each
  // pictured a few frames after it happens.
  const PropTally& tally = w.state<PropTally>();
  int mud_at = -1, wreck_at = -1;
  bool mud_shot = false, wreck_shot = false;
  for (int frame = 1; frame < 90 * 60 && !(mud_shot && wreck_shot && frame > 8 * 60); ++frame) {
    g.h().step();
    if (!race_car::player_car(w)) break;  // over the line and on to the next screen
    if (frame == 8 * 60) shot("midrace", g);
    if (mud_at < 0 && tally.mud_steps > 0) mud_at = frame;
    if (wreck_at < 0 && tally.wrecks > 0) wreck_at = frame;
    if (!mud_shot && mud_at >= 0 && frame == mud_at + 8) {
      EXPECT_FALSE(w.all<blobs_on_screen>().empty());
      shot("mud", g);
      mud_shot = true;
    }
    if (!wreck_shot && wreck_at >= 0 && frame == wreck_at + 8) {
      EXPECT_GT(w.count<phy_particle>(), 0);
      shot("wreck", g);
      wreck_shot = true;
    }
  }
  // A fast car may leap a mud patch or a parked car: then there is no picture of it this time.
  if (!mud_shot) std::printf("%s: the car met no mud\n", name.c_str());
  if (!wreck_shot) std::printf("%s: the car wrecked no parked car\n", name.c_str());

  race_car* car = race_car::player_car(w);
  if (!car) return;
  double board_x = 1e9;
  w.each<springboard>([&](springboard& s) {
    if (s.x > car->x && s.x < board_x) board_x = s.x;
  });
  if (board_x < 1e9 && g.h().step_until([&] { return car->x > board_x - 60; }, 60 * 60)) shot("springboard", g);
}

INSTANTIATE_TEST_SUITE_P(Seasons, PropScreens, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace race::test
