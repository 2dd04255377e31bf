#pragma once
#include <optional>

namespace rt {
class Curve;
}

namespace race {

// How an opponent paces itself against the player: full speed when far behind, the speed
// curve from dist_behind_player behind the player to dist_to_slow_down past that, the curve's
// end value further ahead, and a stop beyond twice dist_to_slow_down ahead. Near the finish
// the player's progress pulls every opponent inside the zone down to the floor speed.
struct OpponentPace {
  double opponent_x = 0;
  double player_x = 0;
  double motor_speed_forward = 0;
  double dist_behind_player = 300;
  double dist_to_slow_down = 4 * 300;
  std::optional<double> percent;  // none without a progress bar
};

inline constexpr double kOpponentFloorSpeed = 2;

// The motor speed the opponent drives at; 0 brakes it.
double opponent_speed(const OpponentPace& pace, const rt::Curve& speed_curve);

}  // namespace race
