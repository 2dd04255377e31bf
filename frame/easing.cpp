/*
 * Clamps progress to 0..1 and, for curve 2, bends it along half a cosine wave: 0.25 gives about
 * 0.146, 0.5 stays 0.5.
 */
#include "frame/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frame {

double get_pos_easing_anim(int curve, double t) {
  t = std::clamp(t, 0.0, 1.0);
  if (curve == 2) return (1 - std::cos(t * std::numbers::pi)) / 2;
  return t;
}

}  // namespace frame
