/*
 * Plays the balloon bonus room from the menu game: balloons fly off or are popped for coins, and
 * the end swaps the money counter for two buttons or returns to the menu. Tests often add balloons
 * of their own with speed 0, so that a tap at fixed coordinates is sure to meet them. Money is
 * checked in memory and in the saved store, which may differ until the room is left.
 */
#include <gtest/gtest.h>

#include "MenusGame.h"
#include "frame/stores/stores.h"
#include "menus/balloons/balloon.h"
#include "menus/balloons/balloons_btn_goto_map_choose.h"
#include "menus/balloons/balloons_controller.h"
#include "menus/balloons/balloons_play_btn.h"
#include "menus/coins/coin.h"
#include "menus/coins/money_counter.h"
#include "runtime/particles/Particles.h"

namespace menus::test {
namespace {

class Balloons : public ::testing::Test {
 protected:
  // Saves the coins before entering, so the stored and the current amount start out equal.
  void open(long long coins = 0) {
    g.progress()["money"] = coins;
    frame::save_progress(g.world());
    ASSERT_TRUE(g.go(frame::room::balloons));
  }
  balloons_controller& controller() { return *g.world().first<balloons_controller>(); }
  // Both buttons together are the sign that the game has ended.
  bool routed_to_buttons() {
    return g.world().exists<balloons_play_btn>() && g.world().exists<balloons_btn_goto_map_choose>();
  }
  MenusGame g;
};

TEST_F(Balloons, LeftAloneAll25FlyOffAndTheGameEnds2sAfterTheLast) {
  open(7);
  // Both halves are needed: with none left to come, the last balloons may still be in flight.
  auto all_gone = [&] { return controller().balloons_left == 0 && !g.world().exists<balloon>(); };
  ASSERT_TRUE(g.h().step_until(all_gone, 25 * 45 + 300));
  EXPECT_FALSE(routed_to_buttons());
  // With the 2 steps below this brackets the delay: no buttons after 119 frames, buttons after
  // 121, so the end falls at about 120, 2 s at 60 frames a second.
  g.h().step(119);
  EXPECT_FALSE(routed_to_buttons());
  EXPECT_TRUE(g.world().exists<money_counter>());
  g.h().step(2);
  EXPECT_TRUE(routed_to_buttons());
  EXPECT_FALSE(g.world().exists<money_counter>());
  EXPECT_EQ(g.progress()["money"], 7);  // nothing popped, nothing paid
}

TEST_F(Balloons, OneTouchPopsEveryBalloonUnderItWithACoinAndConfettiEach) {
  open();
  // Balloons at x 500, 510 and 520 overlap, so the tap at 510 lies on all three.
  for (int i = 0; i < 3; ++i) g.world().create<balloon>(500 + 10 * i, 300, 0).spd = 0;
  g.world().create<balloon>(900, 300, 0).spd = 0;  // elsewhere: stays
  g.tap_room(510, 300);
  EXPECT_EQ(g.progress()["money"], 3);
  EXPECT_EQ(g.world().count<coin>(), 3);
  EXPECT_EQ(g.world().count<balloon>(), 1);
  // 15 to 25 pieces for each of the three balloons, 45 to 75 in all.
  int confetti = rt::Particles::of(g.world())->count(controller().ps);
  EXPECT_GE(confetti, 3 * 15);
  EXPECT_LE(confetti, 3 * 25);
}

TEST_F(Balloons, PoppingTheLastBalloonWhileMoreAreToComeDoesNotEndTheGame) {
  open();
  g.h().step_until([&] { return g.world().exists<balloon>(); }, 60);
  auto* b = g.world().first<balloon>();
  // Holds the balloon still so that the tap lands where its position was read.
  b->spd = 0;
  g.tap_room(b->x, b->y);
  ASSERT_FALSE(g.world().exists<balloon>());
  EXPECT_GT(controller().balloons_left, 0);
  // -1 means the end timer is not running, although no balloon is on screen.
  EXPECT_EQ(controller().timers[balloons_controller::kEnd], -1);
}

TEST_F(Balloons, AfterTheLastMapOfTheLastSeasonTheGameReturnsToTheMenu) {
  open();
  g.state().end_game = 1;
  g.h().key_tap('F');  // the desktop key that ends the bonus game at once
  g.h().step(3);
  EXPECT_EQ(g.state().room_next_, frame::room::menu);
  EXPECT_EQ(g.state().end_game, 0);
  EXPECT_FALSE(routed_to_buttons());
  EXPECT_TRUE(g.settle_in(frame::room::menu));
}

TEST_F(Balloons, CoinsOfPoppedBalloonsAreSavedWhenTheRoomIsLeftByAButton) {
  open(10);
  g.world().create<balloon>(500, 300, 0).spd = 0;
  g.tap_room(500, 300);
  g.h().key_tap('F');
  g.h().step(3);
  ASSERT_TRUE(routed_to_buttons());
  EXPECT_EQ(g.saved_progress()["money"], 10);  // not saved yet
  auto* play = g.world().first<balloons_play_btn>();
  g.press_button(play->x, play->y);
  // Popping made 10 into 11 in memory only; leaving through the button is what writes the 11.
  g.h().step(2);
  EXPECT_EQ(g.state().room_next_, frame::room::terrain_room);
  EXPECT_EQ(g.saved_progress()["money"], 11);
}

}  // namespace
}  // namespace menus::test
