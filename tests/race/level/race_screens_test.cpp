// Pictures of a race as the player sees it, on one track of each season: at the countdown,
// mid-race, paused and just after the finish, written to screens/ in the build folder for a person to
// look at. The checks here only catch a blank or broken frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "race/RaceHarness.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/hud/pedal.h"
#include "race/level/bind_race_cars.h"
#include "race/level/sp_finish.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/Renderer.h"

namespace race::test {
namespace {

namespace fs = std::filesystem;

// How many distinct colours a coarse sample of the window shows: a drawn race has many.
int colours_seen(rt::World& world) {
  const rt::Image img = rt::Renderer::of(world)->read_window();
  std::set<std::uint32_t> seen;
  for (int y = 0; y < img.height; y += 16)
    for (int x = 0; x < img.width; x += 16) {
      const std::uint8_t* p = img.at(x, y);
      seen.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
    }
  return static_cast<int>(seen.size());
}

class RaceScreens : public ::testing::TestWithParam<int> {};

TEST_P(RaceScreens, CountdownMidRaceAndFinish) {
  const int season = GetParam();
  const fs::path dir = fs::path(HILLHOP_BUILD_DATA_DIR).parent_path() / "screens";
  fs::create_directories(dir);
  const std::string name = std::string(season == 0 ? "summer" : season == 1 ? "winter" : "autumn") + "_2";
  RaceHarness g(/*graphics=*/true);
  bind_race_cars(g.world());
  g.enter_race(season, 2, 3);
  g.h().step(2);
  const auto box = g.world().first<pedal>()->mask_box();
  ASSERT_TRUE(box);
  g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
  g.h().step(30);
  auto shot = [&](const char* stage) {
    const fs::path file = dir / (name + "_" + stage + ".png");
    ASSERT_TRUE(g.h().screenshot(file));
    EXPECT_GT(colours_seen(g.world()), 12) << file;
  };
  shot("countdown");
  g.h().step(14 * 60);
  shot("midrace");
  g.h().back_key();
  g.h().step(3);
  shot("pause");
  g.h().back_key();
  g.h().step(2);
  // On to just short of the line, then over it.
  const sp_finish* line = g.world().first<sp_finish>();
  race_car* car = race_car::player_car(g.world());
  ASSERT_TRUE(car && line);
  EXPECT_GT(car->x, 1500);
  const double dx = line->x - 700 - car->x, dy = line->y - 150 - car->y;
  car->body()->set_position(car->x + dx, car->y + dy);
  for (auto& wheel : car->whells_objects)
    if (rt::Body* b = rt::body_of(*wheel.get())) b->set_position(b->x() + dx, b->y() + dy);
  ASSERT_TRUE(g.h().step_until([&] { return line->active == 0; }, 20 * 60));
  g.h().step(50);
  shot("finish");
}

INSTANTIATE_TEST_SUITE_P(Seasons, RaceScreens, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace race::test
