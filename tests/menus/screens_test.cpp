/*
 * Walks one game through the menu screens in three window shapes, checks that the visible buttons
 * fit the window and saves a picture of each stop. Progress values are written before a room is
 * entered, so that the screen is built from them. The vehicle screen is also checked for cars of
 * neighbouring pages showing at the edges.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MenusGame.h"
#include "frame/buttons/btn.h"
#include "frame/view/sprite_geometry.h"
#include "menus/balloons/balloons_controller.h"
#include "menus/vehicles/vehicle_btn.h"

namespace menus::test {
namespace {

// A window to test; the name ends both the test's name and its picture files, so it must be unique
// and made of letters, digits or underscores.
struct WindowSize {
  int w, h;
  const char* name;
};

// Every button of the screen lies whole inside the visible area.
void expect_buttons_inside(MenusGame& g, const std::string& screen) {
  const auto& s = g.state();
  g.world().each<frame::btn>([&](frame::btn& b) {
    // Hidden buttons, such as cars of other pages, may lie outside. The limits below allow half a
    // pixel for rounding.
    if (!b.visible) return;
    frame::Box r = frame::image_rect(b);
    SCOPED_TRACE(screen + ": " + b.object_name());
    EXPECT_GE(r.left, s.view_x - 0.5);
    EXPECT_LE(r.right, s.view_x_2 + 0.5);
    EXPECT_GE(r.top, s.view_y - 0.5);
    EXPECT_LE(r.bottom, s.view_y_2 + 0.5);
  });
}

// At rest the vehicle screen shows its own page's cars and none of the neighbouring pages'.
void expect_only_the_page_shown(MenusGame& g) {
  const auto& s = g.state();
  g.world().each<vehicle_btn>([&](vehicle_btn& t) {
    SCOPED_TRACE("car " + std::to_string(t.ind));
    frame::Box r = frame::image_rect(t);
    // A car is either wholly inside and visible, or wholly outside and hidden. One that straddles
    // an edge fails the second check even if its visible flag is right.
    bool inside = r.left >= s.view_x - 0.5 && r.right <= s.view_x_2 + 0.5;
    EXPECT_EQ(t.visible, inside);
    EXPECT_TRUE(r.right < s.view_x || r.left > s.view_x_2 || inside) << "cut by the window's edge";
  });
}

class MenuScreens : public ::testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override { std::filesystem::create_directories("screenshots"); }
  // Checks the buttons before taking the picture; the screen name keeps the files of one window
  // apart.
  void shoot(MenusGame& g, const std::string& screen) {
    expect_buttons_inside(g, screen);
    std::string file = "screenshots/menus_" + screen + "_" + GetParam().name + ".png";
    EXPECT_TRUE(g.h().screenshot(file)) << file;
  }
};

TEST_P(MenuScreens, EveryScreenFitsTheWindow) {
  MenusGame g(GetParam().w, GetParam().h);
  shoot(g, "menu");

  g.progress()["money"] = 420;
  ASSERT_TRUE(g.go(frame::room::vehicle_choose));
  g.h().step(20);
  expect_only_the_page_shown(g);
  shoot(g, "vehicles");
  g.progress()["money"] = 150;  // short of car 3's 200
  // The room is entered again so that the screen starts from the new sum. The tap on car 3 then
  // brings up the pop-up, whose buttons have to fit too.
  ASSERT_TRUE(g.go(frame::room::vehicle_choose));
  g.h().step(20);
  for (auto* t : g.world().all<vehicle_btn>())
    if (t->ind == 3) g.tap_room(t->x, t->y);
  g.h().step(2);
  shoot(g, "vehicles_no_coins");

  g.progress()["maps_progress"] = {{"season", 0}, {"map", 2}};
  ASSERT_TRUE(g.go(frame::room::map_choose));
  g.h().step(20);
  shoot(g, "maps_locked");

  g.progress()["maps_progress"] = {{"season", 1}, {"map", 2}};
  g.progress()["new_season"] = 2;
  ASSERT_TRUE(g.go(frame::room::map_choose));
  g.h().step(20);
  shoot(g, "maps");

  ASSERT_TRUE(g.go(frame::room::balloons));
  g.h().step(90);
  shoot(g, "balloons");
  g.h().key_tap('F');
  g.h().step(25);
  shoot(g, "balloons_end");

  // These rooms are entered directly, past any gate, and their pictures are named by room number.
  for (int room : {frame::room::age_input, frame::room::prize_claw, frame::room::parental}) {
    g.world().goto_room(room);
    g.h().step(2);
    shoot(g, "stand_in_" + std::to_string(room));
  }
}

// The second window is wider at the design height, the third taller at the design width, so each
// stretches one direction alone.
INSTANTIATE_TEST_SUITE_P(Windows, MenuScreens,
                         ::testing::Values(WindowSize{1024, 575, "design"}, WindowSize{1440, 575, "wide"},
                                           WindowSize{1024, 800, "tall"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menus::test
