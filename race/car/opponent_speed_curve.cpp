/*
 * Looks up the opponents' speed curve by its asset name for the given world.
 */
#include "race/car/opponent_speed_curve.h"

#include "runtime/motion/CurveLibrary.h"

namespace race {

const rt::Curve& opponent_speed_curve(rt::World& world) { return rt::curve(world, kOpponentSpeedCurve); }

}  // namespace race
