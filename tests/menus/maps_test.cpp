/*
 * Plays the map-choosing screen in a running game and checks which page it shows, which maps are
 * open and what reaches the store. Each test first puts the progress it needs into memory, then
 * calls open(), so the room is built from those values. After that it acts by touch alone and
 * compares the controller's season with the tiles, the arrows and the saved progress.
 */
#include <gtest/gtest.h>

#include "MenusGame.h"
#include "menus/maps/map_btn.h"
#include "menus/maps/map_choose_controller.h"
#include "menus/maps/map_choose_scroll.h"

namespace menus::test {
namespace {

class MapScreen : public ::testing::Test {
 protected:
  void open() {
    ASSERT_TRUE(g.go(frame::room::map_choose));
    // The page has to be at rest by now: the swipe test takes a tile's x straight after open() as
    // its resting place.
    g.h().step(30);
  }
  // Counts from 0, so frontier(0, 2) leaves the first three maps of the first season open. Call it
  // before open().
  void frontier(int season, int map) { g.progress()["maps_progress"] = {{"season", season}, {"map", map}}; }
  map_btn* tile(int season, int ind) {
    for (auto* t : g.world().all<map_btn>())
      if (t->season == season && t->ind == ind) return t;
    return nullptr;
  }
  map_choose_controller& controller() { return *g.world().first<map_choose_controller>(); }
  // Type -1 leads to the season before, 1 to the one after.
  map_choose_scroll* arrow(int type) {
    for (auto* a : g.world().all<map_choose_scroll>())
      if (a->type == type) return a;
    return nullptr;
  }
  MenusGame g;
};

TEST_F(MapScreen, ANewStoreOpensOnSummerWithOnlyMapOneOpen) {
  open();
  EXPECT_EQ(controller().cur_season, 0);
  EXPECT_FALSE(arrow(-1)->visible);
  EXPECT_TRUE(arrow(1)->visible);
  EXPECT_EQ(g.world().count<map_btn>(), 24);
  for (auto* t : g.world().all<map_btn>()) {
    SCOPED_TRACE(std::to_string(t->season) + "/" + std::to_string(t->ind));
    bool first = t->season == 0 && t->ind == 0;
    EXPECT_EQ(t->locked, first ? 0 : 1);
    EXPECT_EQ(t->image_index, first ? map_btn::kCurrent : map_btn::kLocked);
    EXPECT_EQ(t->visible, t->season == 0);
  }
}

TEST_F(MapScreen, ASwipeUnderTheThresholdSpringsBackAndALongOneTurnsThePage) {
  open();
  double rest = tile(0, 0)->x;
  g.swipe(700, 700 - 200, 300);  // 200 px: less than a quarter of 1024
  EXPECT_EQ(controller().cur_season, 0);
  g.h().step(40);
  EXPECT_NEAR(tile(0, 0)->x, rest, 0.5);

  // 500 px is past the quarter (256), so the season changes at once, while the tiles need the
  // following frames to slide into place.
  g.swipe(800, 300, 300);
  EXPECT_EQ(controller().cur_season, 1);
  g.h().step(40);
  EXPECT_NEAR(tile(1, 0)->x, rest, 0.5);
  EXPECT_TRUE(arrow(-1)->visible);

  g.swipe(300, 800, 300);  // and back to summer
  EXPECT_EQ(controller().cur_season, 0);
  g.swipe(300, 800, 300);  // no season before summer: the page springs back
  EXPECT_EQ(controller().cur_season, 0);
  g.h().step(40);
  EXPECT_NEAR(tile(0, 0)->x, rest, 0.5);
}

TEST_F(MapScreen, ATapOnAnOpenMapStoresItAndAsksForTheRaceButAOnePixelSlideDoesNot) {
  frontier(0, 2);
  open();
  auto* map3 = tile(0, 2);
  ASSERT_EQ(map3->locked, 0);
  // Pressed, moved and released by hand with a frame between, so the game sees the slide before
  // the finger lifts.
  g.h().press(0, map3->x, map3->y, false);
  g.h().step();
  g.h().move(0, map3->x + 1, map3->y, false);
  g.h().step();
  g.h().release(0, map3->x + 1, map3->y, false);
  g.h().step();
  EXPECT_FALSE(g.state().room_next_ == frame::room::terrain_room);

  g.h().step(30);
  g.tap_room(map3->x, map3->y);
  auto saved = g.saved_progress();
  EXPECT_EQ(saved["cur_map_ind"], 2);
  EXPECT_EQ(saved["cur_season_ind"], 0);
  EXPECT_EQ(g.state().room_next_, frame::room::terrain_room);
}

TEST_F(MapScreen, ALockedMapTwoSeasonsAheadJumpsBackToTheFrontierInOneMove) {
  frontier(0, 5);
  // The page opens on the stored season, here two past the frontier's.
  g.progress()["cur_season_ind"] = 2;
  open();
  ASSERT_EQ(controller().cur_season, 2);
  auto* locked = tile(2, 0);
  g.tap_room(locked->x, locked->y);
  EXPECT_EQ(controller().cur_season, 0);
  g.h().step(40);
  EXPECT_TRUE(tile(0, 0)->visible);
  EXPECT_FALSE(g.state().room_next_ == frame::room::terrain_room);
}

TEST_F(MapScreen, TheNewSeasonBadgeStaysUntilItsPageIsShownThenIsSaved) {
  g.progress()["new_season"] = 2;
  open();
  EXPECT_EQ(arrow(1)->new_sign, 1);
  auto* right = arrow(1);
  g.press_button(right->x, right->y);
  EXPECT_EQ(controller().cur_season, 1);
  // The badge belongs to season 2, so passing through season 1 must not clear it.
  EXPECT_EQ(arrow(1)->new_sign, 1);
  g.press_button(right->x, right->y);
  EXPECT_EQ(controller().cur_season, 2);
  EXPECT_EQ(arrow(1)->new_sign, 0);
  EXPECT_EQ(g.saved_progress()["new_season"], -1);
}

}  // namespace
}  // namespace menus::test
