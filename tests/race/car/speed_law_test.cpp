// The opponents' speed law at its zone borders, with the speed curve the game ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "CarWorld.h"
#include "race/car/opponent_speed_curve.h"
#include "race/car/opponent_speed_law.h"
#include "runtime/motion/Curve.h"

namespace race {
namespace {

// Checks opponent_speed as a plain function of positions, top speed and race progress, with no
// cars involved. The world is needed just to load the shipped curve, which is first checked for
// sane values and then used to work out the expected speeds. These two constants fix the top speed
// and the player's place, so a case varies the gap and the progress.
constexpr double kSpeed = 10;
constexpr double kPlayerX = 5000;

TEST(OpponentSpeedCurve, IsTheShippedAssetAndNeverStopsAnOpponent) {
  rt::Harness h;
  h.world().log().set_echo(false);
  const rt::Curve& curve = opponent_speed_curve(h.world());
  EXPECT_FALSE(h.world().log().contains("curve:")) << "the asset list lacks the curve or its file is bad";
  EXPECT_GT(curve.points().size(), 1u);
  // From behind the player it catches up; far ahead it waits.
  EXPECT_GE(curve.value(0), 1);
  EXPECT_LT(curve.value(1), curve.value(0));
  for (int i = 0; i <= 100; ++i) EXPECT_GT(curve.value(i / 100.0), 0) << i;
}

struct LawCase {
  const char* what;
  double ahead;  // opponent x - player x
  std::optional<double> percent;
  double expected_curve_t;  // -1: full speed, -2: stopped
};

TEST(OpponentSpeedLaw, ZoneBordersAndTheFinishPull) {
  rt::Harness h;
  h.world().log().set_echo(false);
  const rt::Curve& curve = opponent_speed_curve(h.world());
  // The curve is read at (ahead + 300) / 1200, held at 1 past its end: level gives 0.25, 300 ahead
  // 0.5, 900 ahead 1.
  const double zone = 4 * 300;
  const LawCase cases[] = {
      {"1 px beyond twice the zone ahead: brakes", 2 * zone + 1, std::nullopt, -2},
      {"1 px inside twice the zone ahead: the curve's end", 2 * zone - 1, std::nullopt, 1},
      {"at the zone's end", 900, std::nullopt, 1},
      {"level with the player", 0, std::nullopt, 0.25},
      {"exactly 300 px behind: the curve's start", -300, std::nullopt, 0},
      {"301 px behind: full speed", -301, std::nullopt, -1},
      {"far behind: full speed", -5000, 0.95, -1},
      {"at the finish, in the zone", 0, 0.95, 0.25},
      {"at the finish, far ahead", 2 * zone - 1, 0.95, 1},
      {"no progress yet", 300, 0.0, 0.5},
  };
  for (const auto& c : cases) {
    OpponentPace pace;
    pace.player_x = kPlayerX;
    pace.opponent_x = kPlayerX + c.ahead;
    pace.motor_speed_forward = kSpeed;
    pace.percent = c.percent;
    double expected = c.expected_curve_t == -2 ? 0 : kSpeed;
    // Full speed and the stop bypass curve, progress and floor. Inside the zone, level at 0.95
    // progress gives 10 * curve * 0.05, so the floor of 2 decides unless the curve exceeds 4.
    if (c.expected_curve_t >= 0)
      expected = std::max(kSpeed * curve.value(c.expected_curve_t) * (1 - c.percent.value_or(0)), 2.0);
    EXPECT_NEAR(opponent_speed(pace, curve), expected, 1e-9) << c.what;
  }
}

TEST(OpponentSpeedLaw, NeverBelowTheFloorInsideTheZone) {
  // Here the product is 10 * 0.001 * 0.05 = 0.0005, far below the floor, whatever the shipped
  // curve looks like.
  const rt::Curve nearly_nothing({{0, 0.001}}, false);
  OpponentPace pace;
  pace.player_x = 0;
  pace.opponent_x = 100;
  pace.motor_speed_forward = kSpeed;
  pace.percent = 0.95;
  EXPECT_EQ(opponent_speed(pace, nearly_nothing), kOpponentFloorSpeed);
}

}  // namespace
}  // namespace race
