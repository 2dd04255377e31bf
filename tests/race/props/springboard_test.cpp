#include <gtest/gtest.h>

#include "PropWorld.h"
#include "race/springboards/sp_springboard.h"
#include "race/springboards/sp_springboard_backward.h"

namespace race::test {
namespace {

template <class T>
springboard& place(PropWorld& pw, double angle) {
  auto& board = pw.world().create<T>(600, 400, -20);
  board.data = {{"angle", angle}};
  pw.step();  // the set-up step
  return board;
}

// The base lies flat 55 px below the position; the top stands 111 px above the base, at the
// right end going forward and at the left end going backward; the record's angle turns it all.
TEST(Springboard, BaseAndTopWhereTheRampStandsAtAnyAngle) {
  struct Case {
    bool forward;
    double angle;
  };
  for (const Case c : {Case{true, 0}, Case{false, 0}, Case{true, 30}, Case{false, -45}, Case{true, 90}}) {
    SCOPED_TRACE(testing::Message() << (c.forward ? "forward" : "backward") << " at " << c.angle);
    PropWorld pw;
    springboard& board = c.forward ? place<sp_springboard>(pw, c.angle) : place<sp_springboard_backward>(pw, c.angle);
    const double rotation = -c.angle;
    ASSERT_NE(rt::body_of(board), nullptr);
    EXPECT_NEAR(rt::body_of(board)->rotation(), rotation, 1e-4);
    const double top_end = c.forward ? 165 : -165, low_end = -top_end;
    auto solid = [&](double lx, double ly) {
      const auto p = PropWorld::placed(board, lx, ly, rotation);
      return PropWorld::solid_at(board, p.x, p.y);
    };
    for (double lx : {-160.0, 0.0, 160.0}) {
      EXPECT_TRUE(solid(lx, 53)) << "base at " << lx;
      EXPECT_FALSE(solid(lx, 58)) << "below the base at " << lx;
    }
    EXPECT_TRUE(solid(top_end, -54));
    EXPECT_FALSE(solid(top_end, -58));
    EXPECT_FALSE(solid(low_end, 30)) << "the low end rises only a little";
  }
}

// A wheel on a springboard is on the ground: the jump button hops the car, it does not flip it.
TEST(Springboard, CarOnTheRampHopsInsteadOfFlipping) {
  PropWorld pw;
  pw.world().create<sp_springboard_backward>(600, 400, -20).data = {{"angle", 0}};
  race_car& car = pw.spawn(0, 0, 560, 260);
  car.move_lock = false;
  pw.step(90);
  ASSERT_TRUE(car.grounded);
  car.on_user(0);
  EXPECT_FALSE(car.jump_rotate);
  EXPECT_LT(car.body()->velocity_y(), -5);
}

// Opponents' wheels do not meet a springboard: an opponent dropped onto one falls through.
TEST(Springboard, OpponentDropsThrough) {
  PropWorld pw;
  pw.world().create<sp_springboard>(600, 400, -20).data = {{"angle", 0}};
  race_car& car = pw.spawn(0, 1, 600, 250);
  car.move_lock = false;
  pw.step(90);
  EXPECT_GT(car.y, 500);
}

}  // namespace
}  // namespace race::test
