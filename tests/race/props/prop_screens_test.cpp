// Pictures of the road props in a real race, drawn by the real renderer: a parked car just
// wrecked, with its pieces and smoke, and the player's car on a springboard. Written to
// screens/ in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "race/RaceHarness.h"
#include "race/car/race_car.h"
#include "race/hud/pedal.h"
#include "race/level/bind_race_cars.h"
#include "race/springboards/sp_springboard.h"
#include "race/wrecks/sp_car.h"
#include "race/props/phy_particle.h"

namespace race::test {
namespace {

namespace fs = std::filesystem;

TEST(PropScreens, WreckAndSpringboardOnTheRoad) {
  const fs::path dir = fs::path(HILLHOP_BUILD_DATA_DIR).parent_path() / "screens";
  fs::create_directories(dir);
  RaceHarness g(/*graphics=*/true);
  bind_race_cars(g.world());
  g.enter_race(0, 7, 0);  // a summer track with a parked car, then two springboards
  g.h().step(2);
  const auto box = g.world().first<pedal>()->mask_box();
  ASSERT_TRUE(box);
  g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
  auto* parked = g.world().first<sp_car>();
  ASSERT_NE(parked, nullptr);
  ASSERT_TRUE(g.h().step_until([&] { return parked->wrecked(); }, 60 * 60));
  g.h().step(8);
  EXPECT_GT(g.world().count<phy_particle>(), 0);
  ASSERT_TRUE(g.h().screenshot(dir / "prop_wreck.png"));

  race_car* car = race_car::player_car(g.world());
  ASSERT_NE(car, nullptr);
  double board_x = 1e9;
  g.world().each<springboard>([&](springboard& s) {
    if (s.x > car->x && s.x < board_x) board_x = s.x;
  });
  ASSERT_TRUE(g.h().step_until([&] { return car->x > board_x - 60; }, 60 * 60));
  ASSERT_TRUE(g.h().screenshot(dir / "prop_springboard.png"));
}

}  // namespace
}  // namespace race::test
