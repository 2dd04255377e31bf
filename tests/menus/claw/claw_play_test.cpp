#include <gtest/gtest.h>

#include "ClawRoom.h"

namespace menus::claw::test {
namespace {

TEST(ClawPlay, Explore) {
  ClawRoom room;
  room.h().screenshot("/tmp/claw_opening.png");
  room.set_money(3);
  bool in = room.insert_coin();
  for (auto& l : room.world().log().history()) std::printf("%s\n", l.c_str());
  ASSERT_TRUE(in);
  EXPECT_EQ(room.money(), 2);
  ASSERT_TRUE(room.move_carriage_to(520));
  room.h().step(60);
  room.h().screenshot("/tmp/claw_over_pile.png");
  auto p = room.drop_and_wait();
  room.h().step(30);
  room.h().screenshot("/tmp/claw_win.png");
  for (auto& l : room.world().log().history()) std::printf("%s\n", l.c_str());
  std::printf("lifted %d won %d x %.2f\n", p.lifted, p.won, room.machine().carriage_x());
}

}  // namespace
}  // namespace menus::claw::test
