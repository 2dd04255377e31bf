#pragma once

namespace rt {
class World;
class Curve;
}  // namespace rt

namespace race {

// The asset name of the opponents' speed curve (data/curves/enemy_speed.json).
inline constexpr const char* kOpponentSpeedCurve = "curve_enemy_speed";

// The opponents' speed factor over their zone, read from the asset list (flat at 1, with one
// log line, when the asset is missing or damaged).
const rt::Curve& opponent_speed_curve(rt::World& world);

}  // namespace race
