/*
 * Tests the vehicle screen: locks and prices, buying and choosing, the pop-up for too few coins,
 * paging, and recovery from a damaged store. A test sets the progress and enters the room through
 * open(), then finds tiles and arrows by number and acts by taps, presses and swipes. Results are
 * read from the live objects, the progress in memory and the saved copy. The cars stand six to a
 * page: 0 to 5, 6 to 11, then 12 and 13.
 */
#include <gtest/gtest.h>

#include "MenusGame.h"
#include "frame/buttons/btn_close.h"
#include "frame/dialogs/screen_locker.h"
#include "menus/coins/money_counter.h"
#include "menus/vehicles/btn_vehicle_scroll.h"
#include "menus/vehicles/no_money_btn.h"
#include "menus/vehicles/no_money_window.h"
#include "menus/vehicles/vehicle_btn.h"
#include "menus/vehicles/vehicle_choose_controller.h"
#include "menus/vehicles/vehicle_choose_play.h"

namespace menus::test {
namespace {

class VehicleScreen : public ::testing::Test {
 protected:
  // Writes coins and current car before entering, so that the screen is built from them. It must
  // run before tile(), arrow() or controller() is used, as they look for objects of this room.
  void open(long long coins = 0, long long cur_car = 0) {
    g.progress()["money"] = coins;
    g.progress()["cur_car_ind"] = cur_car;
    ASSERT_TRUE(g.go(frame::room::vehicle_choose));
    g.h().step(30);  // the tiles settle
  }
  vehicle_btn* tile(int ind) {
    for (auto* t : g.world().all<vehicle_btn>())
      if (t->ind == ind) return t;
    return nullptr;
  }
  vehicle_choose_controller& controller() { return *g.world().first<vehicle_choose_controller>(); }
  btn_vehicle_scroll* arrow(int type) {
    for (auto* a : g.world().all<btn_vehicle_scroll>())
      if (a->type == type) return a;
    return nullptr;
  }
  // True while even one of the pop-up's four parts exists, so a false result proves that the whole
  // of it went.
  bool popup_open() {
    return g.world().exists<no_money_window>() || g.world().exists<frame::screen_locker>() ||
           g.world().exists<frame::btn_close>() || g.world().exists<no_money_btn>();
  }
  MenusGame g;
};

TEST_F(VehicleScreen, ANewStoreShowsTheOpenAndLockedCarsWithTheirPrices) {
  open();
  EXPECT_EQ(controller().cur_page, 0);
  EXPECT_EQ(controller().max_page, 2);
  // The two arrays run in parallel: car 3 costs 200, car 6 costs 600, and so on.
  const int locked[] = {3, 6, 8, 11}, prices[] = {200, 600, 700, 850};
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    bool should_lock = false;
    for (int k = 0; k < 4; ++k)
      if (locked[k] == i) {
        should_lock = true;
        EXPECT_EQ(tile(i)->price, prices[k]);
      }
    EXPECT_EQ(tile(i)->locked, should_lock ? 1 : 0);
    EXPECT_EQ(tile(i)->image_index, i == 0 ? 1 : 0);  // the current car's frame
    EXPECT_EQ(tile(i)->visible, i < 6);
  }
}

// The price of 200 leaves 50 of the 250 coins. That is below 600, 700 and 850, so the other locked
// cars' prices turn inactive without the screen being entered again.
TEST_F(VehicleScreen, BuyingCar3With250CoinsStoresTheCoinsAndTheCarAtOnce) {
  open(250);
  auto* car3 = tile(3);
  g.tap_room(car3->x, car3->y);
  EXPECT_EQ(car3->locked, 0);
  EXPECT_EQ(g.progress()["money"], 50);
  auto saved = g.saved_progress();
  EXPECT_EQ(saved["money"], 50);
  EXPECT_EQ(saved["cars_progress"][3], 0);
  EXPECT_EQ(saved["cur_car_ind"], 0);  // bought, not chosen
  for (int i : {6, 8, 11}) EXPECT_EQ(tile(i)->price_active, 0);
  auto* counter = g.world().first<money_counter>();
  EXPECT_EQ(counter->text, "50");
  EXPECT_GT(counter->draw_scale, counter->scale);  // the pop
  EXPECT_EQ(tile(0)->image_index, 1);
  EXPECT_EQ(g.world().room(), frame::room::vehicle_choose);

  // The second tap chooses it and goes on to the map screen.
  g.tap_room(car3->x, car3->y);
  EXPECT_EQ(g.saved_progress()["cur_car_ind"], 3);
  // The room asked for is checked, not the current one, because the change may still be under way.
  EXPECT_EQ(g.state().room_next_, frame::room::map_choose);
}

TEST_F(VehicleScreen, TooFewCoinsOpenThePopUpAndEachOfItsFourWaysClosesIt) {
  // One coin short of car 6's price of 600, the closest sum that must still be refused.
  open(599);
  auto* right = arrow(1);
  g.press_button(right->x, right->y);  // to page 1, where car 6 is
  g.h().step(30);
  ASSERT_EQ(controller().cur_page, 1);
  ASSERT_TRUE(tile(6)->visible);
  struct Way {
    const char* what;
    void (*close)(MenusGame&);
  };
  const Way ways[] = {
      {"back key", [](MenusGame& m) { m.h().back_key(); m.h().step(); }},
      {"tap on the veil", [](MenusGame& m) { m.tap_room(m.state().view_x + 40, m.state().view_y_2 - 40); }},
      {"close button",
       [](MenusGame& m) {
         auto* c = m.world().first<frame::btn_close>();
         m.press_button(c->x, c->y);
       }},
      {"the window's button",
       [](MenusGame& m) {
         auto* b = m.world().first<no_money_btn>();
         m.press_button(b->x, b->y);
       }},
  };
  // The same locked car is tapped in each round, so a way that left a part of the pop-up behind,
  // bought the car or spent coins would show at once.
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    auto* car6 = tile(6);
    g.tap_room(car6->x, car6->y);
    ASSERT_TRUE(g.world().exists<no_money_window>());
    EXPECT_EQ(car6->locked, 1);
    way.close(g);
    EXPECT_FALSE(popup_open());
    EXPECT_EQ(g.world().room(), frame::room::vehicle_choose);
    // No room change may be waiting either: the back key must close the pop-up without also
    // leaving the screen.
    EXPECT_FALSE(g.world().pending_room().has_value());
    EXPECT_EQ(g.progress()["money"], 599);
  }
}

// Going back from page 0 leads to page 2, and going on from page 2 leads to page 0. The page
// number changes with the swipe itself, while the tiles need the steps after it to come to rest.
TEST_F(VehicleScreen, ThePagesFormARingAndAShortSwipeSpringsBack) {
  open();
  vehicle_btn* car0 = tile(0);
  double rest = car0->x;
  g.swipe(300, 800, 300);  // to the right on page 0
  EXPECT_EQ(controller().cur_page, 2);
  g.h().step(40);
  EXPECT_TRUE(tile(12)->visible);
  EXPECT_TRUE(tile(13)->visible);
  EXPECT_FALSE(car0->visible);

  g.swipe(800, 300, 300);  // back to the left on page 2
  EXPECT_EQ(controller().cur_page, 0);
  g.h().step(40);
  // Car 0 must return to its first place; a slip in the wrap-round would leave it a page's width
  // or more away.
  EXPECT_NEAR(car0->x, rest, 0.5);

  g.swipe(500, 650, 300);  // shorter than a quarter of the width
  EXPECT_EQ(controller().cur_page, 0);
  g.h().step(40);
  EXPECT_NEAR(car0->x, rest, 0.5);

  auto* left = arrow(-1);
  g.press_button(left->x, left->y);
  EXPECT_EQ(controller().cur_page, 2);
}

// Changing the progress alone tells the screen nothing, so the test calls the money_changed link
// itself. With 700 coins car 6 at 600 becomes affordable, while car 11 at 850 does not.
TEST_F(VehicleScreen, TheDeveloperMoneyKeyShowsTheNewCoinsOnTheCounterAndThePrices) {
  open(100);
  ASSERT_EQ(tile(6)->price_active, 0);
  g.progress()["money"] = 700;
  ASSERT_TRUE(g.game->links().money_changed);
  g.game->links().money_changed(g.world());
  EXPECT_EQ(g.world().first<money_counter>()->text, "700");
  EXPECT_EQ(tile(6)->price_active, 1);
  EXPECT_EQ(tile(11)->price_active, 0);
}

// The damage covers a wrong type, a wrong value inside an object, a season number of 7, a missing
// key and car 99 where the last is 13. The screen falls back to page 0 and the usual locks, and
// the map screen still opens with buttons.
TEST_F(VehicleScreen, ADamagedStoreStillGivesWorkingScreens) {
  g.progress()["cars_progress"] = "junk";
  g.progress()["maps_progress"] = {{"season", "x"}};
  g.progress()["cur_season_ind"] = 7;
  g.progress().erase("cur_map_ind");
  open(0, 99);
  EXPECT_EQ(controller().cur_page, 0);
  EXPECT_EQ(tile(0)->locked, 0);
  EXPECT_EQ(tile(3)->locked, 1);
  EXPECT_EQ(tile(2)->locked, 0);  // open on this screen whatever the store says
  ASSERT_TRUE(g.go(frame::room::map_choose));
  EXPECT_GT(g.world().count<frame::btn>(), 0);
  EXPECT_TRUE(g.go(frame::room::vehicle_choose));
}

// Car 13 is on the third page, so the screen has to start there and not on page 0.
TEST_F(VehicleScreen, WithTheLastCarChosenTheScreenOpensOnItsPage) {
  open(0, 13);
  EXPECT_EQ(controller().cur_page, 2);
  EXPECT_TRUE(tile(13)->visible);
  EXPECT_EQ(tile(13)->image_index, 1);
  EXPECT_FALSE(tile(11)->visible);
}

TEST_F(VehicleScreen, ThePlayButtonAsksForTheRaceAtOnce) {
  open();
  auto* play = g.world().first<vehicle_choose_play>();
  g.press_button(play->x, play->y);
  EXPECT_EQ(g.state().room_next_, frame::room::terrain_room);
}

}  // namespace
}  // namespace menus::test
