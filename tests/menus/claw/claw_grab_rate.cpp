// A hundred plays in the real room, the carriage stopped at random places over the pile: how
// often a toy comes up in the claw and how often one is won. A child should win at least one
// play in three; no play may leave the machine stuck or a toy outside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "ClawRoom.h"

namespace menus::claw::test {
namespace {

bool inside_machine(const claw_toy& toy) { return toy.x > 160 && toy.x < 864 && toy.y > 0 && toy.y < 472; }

TEST(ClawGrabRate, HundredPlaysOverThePile) {
  ClawRoom room(/*graphics=*/false);
  std::mt19937 pick(2026);
  std::uniform_real_distribution<double> over_pile(378, 750);
  int lifted = 0, won = 0, stuck = 0, escaped = 0;
  for (int play = 0; play < 100; ++play) {
    if (room.controller().final_sequence == 1) {
      room.tap_on<prize_claw_play_again_btn>();
      room.step_until([&] { return room.controller().final_sequence == 0; }, 60);
    }
    if (!room.insert_coin()) {
      ++stuck;
      break;
    }
    room.hold_until<claw_btn_right>(over_pile(pick));
    auto p = room.drop_and_wait();
    // Over: the win screen, or the claw at rest (waiting for a coin, or ready again when a
    // carried toy missed the chute).
    auto& c = room.controller();
    stuck += c.final_sequence == 0 && c.state != prize_claw_controller::idle;
    lifted += p.lifted;
    won += p.won;
    room.world().each<claw_toy>([&](claw_toy& t) { escaped += !inside_machine(t); });
  }
  std::printf("claw: 100 plays over the pile: %d lifted a toy, %d won, %d stuck, %d toys outside (%llu frames)\n",
              lifted, won, stuck, escaped, static_cast<unsigned long long>(room.world().frame()));
  EXPECT_GE(won, 34);
  EXPECT_EQ(stuck, 0);
  EXPECT_EQ(escaped, 0);
}

}  // namespace
}  // namespace menus::claw::test
