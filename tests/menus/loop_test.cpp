// The whole loop as a child plays it, through the real rooms on the real renderer and the
// built data: the menu's play button, a car, a map, a race with the pedal held to the finish,
// the balloons, the next map's race, the balloons again and back to the map screen. After
// every step the store on disk must hold what the screens show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "MenusGame.h"
#include "frame/buttons/btn_play.h"
#include "menus/balloons/balloon.h"
#include "menus/balloons/balloons_btn_goto_map_choose.h"
#include "menus/balloons/balloons_play_btn.h"
#include "menus/maps/map_btn.h"
#include "menus/vehicles/vehicle_btn.h"
#include "race/hud/pedal.h"

namespace menus::test {
namespace {

using nlohmann::json;

constexpr int kRaceFrames = 3 * 60 * 60;  // three minutes of game time

json frontier(int season, int map) { return {{"season", season}, {"map", map}}; }

// Lines a sound run never logs: a failure, a missing file, a fallback taken. The stand-in for
// the renderer has no skeletal animations, so the splats' complaint about them is its own.
bool is_error_line(const std::string& line) {
  if (line.starts_with("splat: no animation")) return false;
  for (const char* word : {"error", "fail", "could not", "cannot", "missing", "no such", "invalid", "not found",
                           "has no", "no room", "no map", "no picture", "no animation", "fall back", "falls back"})
    if (line.find(word) != std::string::npos) return true;
  return false;
}

class Loop : public ::testing::Test {
 protected:
  // What the store on disk holds of the loop's progress.
  void expect_saved(int season, int map, const json& front, long long coins) {
    const json saved = g.saved_progress();
    EXPECT_EQ(saved["cur_season_ind"], season);
    EXPECT_EQ(saved["cur_map_ind"], map);
    EXPECT_EQ(saved["maps_progress"], front);
    EXPECT_EQ(saved["money"], coins);
    EXPECT_EQ(g.progress()["money"], coins) << "the screens count other coins than the store";
  }
  long long coins() { return g.progress()["money"].get<long long>(); }

  template <class T>
  T* tile(int ind, int season = 0) {
    for (T* t : g.world().all<T>()) {
      if constexpr (requires { t->season; })
        if (t->season != season) continue;
      if (t->ind == ind) return t;
    }
    return nullptr;
  }

  // The pedal held from the countdown until the race has slid over to the balloons.
  void race_with_the_pedal_held() {
    ASSERT_TRUE(g.settle_in(frame::room::terrain_room));
    ASSERT_TRUE(g.h().step_until([&] { return g.world().exists<race::pedal>(); }, 60));
    const auto box = g.world().first<race::pedal>()->mask_box();
    ASSERT_TRUE(box);
    g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
    const bool over = g.h().step_until([&] { return g.state().room_next_ == frame::room::balloons; }, kRaceFrames);
    g.h().release(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
    ASSERT_TRUE(over) << "the race did not end within three minutes";
    ASSERT_TRUE(g.settle_in(frame::room::balloons, 120));
  }

  // Pops every third balloon that shows, as a child pops some; the count of those popped.
  int pop_balloons_until_the_buttons_show() {
    int popped = 0, seen = 0;
    std::vector<rt::InstanceId> met;
    auto routed = [&] { return g.world().exists<balloons_play_btn>(); };
    for (int f = 0; f < 25 * 45 + 300 && !routed(); ++f) {
      for (balloon* b : g.world().all<balloon>()) {
        if (b->y > g.state().view_y_2 - 60 || std::find(met.begin(), met.end(), b->id()) != met.end()) continue;
        met.push_back(b->id());
        if (seen++ % 3 != 0) continue;
        const long long before = coins();
        g.tap_room(b->x, b->y);  // the tap pops it at once (and any balloon under it)
        popped += static_cast<int>(coins() - before);
        break;
      }
      g.h().step();
    }
    EXPECT_TRUE(routed()) << "the balloons never ended";
    return popped;
  }

  template <class Button>
  void press(int room) {
    auto* b = g.world().first<Button>();
    ASSERT_NE(b, nullptr);
    g.press_button(b->x, b->y);
    ASSERT_TRUE(g.settle_in(room));
  }

  // Headless: every room's logic on the stand-in for the renderer, since a drawn race costs a
  // minute; the pedal and the map tile at the sizes of their pictures. HILLHOP_LOOP_DRAWN=1
  // plays the same loop on the real renderer in a small window.
  static bool drawn() { return std::getenv("HILLHOP_LOOP_DRAWN") != nullptr; }
  static MenusGame& sized(MenusGame& m) {
    if (drawn()) return m;
    frame::ImageInfo pedal = support::FakePlatform::box(170, 260);
    pedal.xorig = 0;
    pedal.yorig = 260;
    m.game->platform.sizes["spr_pedal"] = pedal;
    m.game->platform.sizes["spr_map_btn"] = support::FakePlatform::box(190, 150, 3);
    return m;
  }
  MenusGame game_{drawn() ? 320 : 1024, drawn() ? 180 : 575, drawn()};
  MenusGame& g = sized(game_);
};

TEST_F(Loop, MenuCarMapRaceBalloonsNextRaceBalloonsMapScreen) {
  expect_saved(0, 0, frontier(0, 0), 0);

  press<frame::btn_play>(frame::room::vehicle_choose);
  vehicle_btn* car = tile<vehicle_btn>(1);
  ASSERT_NE(car, nullptr);
  g.press_button(car->x, car->y);
  ASSERT_TRUE(g.settle_in(frame::room::map_choose));
  EXPECT_EQ(g.saved_progress()["cur_car_ind"], 1);
  expect_saved(0, 0, frontier(0, 0), 0);
  ASSERT_TRUE(tile<map_btn>(1));
  EXPECT_EQ(tile<map_btn>(1)->locked, 1) << "map 2 open on a new store";

  map_btn* first = tile<map_btn>(0);
  ASSERT_NE(first, nullptr);
  g.press_button(first->x, first->y);
  race_with_the_pedal_held();
  const long long after_race = coins();
  EXPECT_GT(after_race, 0) << "a whole race without one coin";
  expect_saved(0, 1, frontier(0, 1), after_race);

  const int popped = pop_balloons_until_the_buttons_show();
  EXPECT_GT(popped, 0);
  press<balloons_play_btn>(frame::room::terrain_room);
  expect_saved(0, 1, frontier(0, 1), after_race + popped);

  race_with_the_pedal_held();
  const long long after_second = coins();
  EXPECT_GE(after_second, after_race + popped);
  expect_saved(0, 2, frontier(0, 2), after_second);

  const int popped_again = pop_balloons_until_the_buttons_show();
  press<balloons_btn_goto_map_choose>(frame::room::map_choose);
  expect_saved(0, 2, frontier(0, 2), after_second + popped_again);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("map " + std::to_string(i + 1));
    ASSERT_NE(tile<map_btn>(i), nullptr);
    EXPECT_EQ(tile<map_btn>(i)->locked, i <= 2 ? 0 : 1);
    EXPECT_EQ(tile<map_btn>(i)->image_index, i == 2 ? 2 : i <= 2 ? 0 : 1);
  }

  for (const std::string& line : g.game->log().history()) EXPECT_FALSE(is_error_line(line)) << line;
}

}  // namespace
}  // namespace menus::test
