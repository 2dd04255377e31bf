/*
 * Tests the stop far ahead first, then full speed behind the zone, and reads the curve for the
 * rest. With the default distances and the player at 1000, the zone starts at 700 and an opponent
 * at 1300 reads the curve at 0.5.
 */
#include "race/car/opponent_speed_law.h"

#include <algorithm>

#include "runtime/motion/Curve.h"

namespace race {

double opponent_speed(const OpponentPace& pace, const rt::Curve& speed_curve) {
  const double full = pace.motor_speed_forward;
  const double start = pace.player_x - pace.dist_behind_player;
  if (pace.opponent_x - pace.player_x > 2 * pace.dist_to_slow_down) return 0;
  if (pace.opponent_x < start) return full;
  const double zone = pace.dist_to_slow_down > 0 ? pace.dist_to_slow_down : 1;
  const double t = std::clamp((pace.opponent_x - start) / zone, 0.0, 1.0);
  double c = speed_curve.value(t);
  if (pace.percent) c *= 1 - *pace.percent;
  return std::max(full * c, kOpponentFloorSpeed);
}

}  // namespace race
