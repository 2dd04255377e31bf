// Pictures of the landscape behind a race in each season, mid-race, at the design window and
// at the widest and tallest windows the desktop's developer keys give, written to
// screens/parallax/ in the build folder for a person to look at. The check catches what a
// missing row or sky would leave: pixels of the bare black clear colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "race/RaceHarness.h"
#include "race/hud/pedal.h"
#include "race/level/bind_race_cars.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/Renderer.h"

namespace race::test {
namespace {

namespace fs = std::filesystem;

// The share of sampled window pixels that are pure black.
double black_share(rt::World& world) {
  const rt::Image img = rt::Renderer::of(world)->read_window();
  int black = 0, all = 0;
  for (int y = 0; y < img.height; y += 4)
    for (int x = 0; x < img.width; x += 4) {
      const std::uint8_t* p = img.at(x, y);
      black += p[0] < 4 && p[1] < 4 && p[2] < 4;
      ++all;
    }
  return all ? static_cast<double>(black) / all : 1;
}

struct Shot {
  int season, map, w, h;
};

class ParallaxScreens : public ::testing::TestWithParam<Shot> {};

TEST_P(ParallaxScreens, MidRace) {
  const Shot s = GetParam();
  const fs::path dir = fs::path(HILLHOP_BUILD_DATA_DIR).parent_path() / "screens" / "parallax";
  fs::create_directories(dir);
  const char* season = s.season == 0 ? "summer" : s.season == 1 ? "winter" : "autumn";
  RaceHarness g(/*graphics=*/true, rt::kOsDesktop, s.w, s.h);
  bind_race_cars(g.world());
  g.enter_race(s.season, s.map, 3);
  g.h().step(2);
  const auto box = g.world().first<pedal>()->mask_box();
  ASSERT_TRUE(box);
  g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
  for (int part = 1; part <= 2; ++part) {
    g.h().step(10 * 60);
    const fs::path file = dir / (std::string(season) + "_" + std::to_string(s.map) + "_" + std::to_string(s.w) +
                                 "x" + std::to_string(s.h) + "_" + std::to_string(part) + ".png");
    ASSERT_TRUE(g.h().screenshot(file));
    EXPECT_LT(black_share(g.world()), 0.002) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ParallaxScreens,
                         ::testing::Values(Shot{0, 0, 1024, 575}, Shot{1, 2, 1024, 575}, Shot{2, 1, 1024, 575},
                                           Shot{0, 0, 1440, 575}, Shot{1, 2, 1440, 575}, Shot{2, 1, 1440, 575},
                                           Shot{0, 0, 1024, 800}, Shot{1, 2, 1024, 800}, Shot{2, 1, 1024, 800},
                                           Shot{1, 5, 1440, 575}, Shot{0, 3, 1024, 800}),
                         [](const auto& info) {
                           const Shot& s = info.param;
                           return "season" + std::to_string(s.season) + "_map" + std::to_string(s.map) + "_" +
                                  std::to_string(s.w) + "x" + std::to_string(s.h);
                         });

}  // namespace
}  // namespace race::test
