#include <gtest/gtest.h>

#include "MenusGame.h"
#include "frame/draw/draw.h"
#include "menus/coins/coin.h"
#include "menus/coins/money_counter.h"
#include "menus/common/Progress.h"

namespace menus::test {
namespace {

TEST(CoinCounter, AnArrivingCoinIsCountedWithAPopThatSettlesAFifthAFrame) {
  MenusGame g;
  ASSERT_TRUE(g.go(frame::room::balloons));
  auto* counter = g.world().first<money_counter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->text, "0");
  add_money(g.world(), 1);
  g.world().create<coin>(300, 400, -4);
  ASSERT_TRUE(g.h().step_until([&] { return !g.world().exists<coin>(); }, 60));
  EXPECT_EQ(counter->text, "1");
  // Popped to 1.5 times its size on arrival, then one GUI draw eased it by a fifth.
  EXPECT_NEAR(counter->draw_scale, 1.4 * counter->scale, 1e-9);
  g.h().step();
  EXPECT_NEAR(counter->draw_scale, 1.32 * counter->scale, 1e-9);
}

TEST(CoinCounter, TheNumberFitsItsBox) {
  MenusGame g;
  ASSERT_TRUE(g.go(frame::room::balloons));
  auto* counter = g.world().first<money_counter>();
  for (long long coins : {7LL, 123456789LL}) {
    set_progress_number(g.world(), "money", coins);
    counter->update(false);
    double w = 0, h = 0;
    frame::text_size(g.world(), counter->text, "fnt_numbers", w, h);
    ASSERT_GT(w, 0);
    EXPECT_LE(counter->scale * w, 122 + 1e-9);
    EXPECT_LE(counter->scale * h, 34 + 1e-9);
    // One digit is held by the box's height, a long number by its width.
    if (coins == 7) EXPECT_NEAR(counter->scale * h, 34, 1e-9);
    else EXPECT_NEAR(counter->scale * w, 122, 1e-9);
  }
}

TEST(CoinCounter, InTheRaceACoinAtOrLeftOfTheTargetArrivesAtOnce) {
  MenusGame g;
  g.world().goto_room(frame::room::terrain_room);
  g.h().step();
  // The race places its counter right of its pause button, 70 px down, depth -99.
  auto* placed = g.world().first<money_counter>();
  ASSERT_TRUE(placed);
  auto& counter = *placed;
  EXPECT_EQ(counter.y, 70);
  EXPECT_EQ(counter.depth, -99);
  add_money(g.world(), 10);
  double target_x = g.world().view().room_x_of(counter.x - 100);
  g.world().create<coin>(target_x - 50, 500, -100);
  g.h().step();
  EXPECT_FALSE(g.world().exists<coin>());
  EXPECT_EQ(counter.text, "10");
}

}  // namespace
}  // namespace menus::test
