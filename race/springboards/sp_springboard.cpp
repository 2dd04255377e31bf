/*
 * Supplies the forward ramp's outline as convex pieces, built at the first call and shared by all
 * ramps of this type.
 */
#include "race/springboards/sp_springboard.h"

namespace race {

const std::vector<springboard::Polygon>& sp_springboard::polygons() const {
  // Neighbouring pieces share whole edges, which leaves no gap inside the ramp.
  static const std::vector<Polygon> kRamp = {
      {{-171, 55}, {-150, 45}, {-85, 39}, {172, 55}},
      {{90, -35}, {114, -56}, {172, -56}},
      {{45, -7}, {90, -35}, {172, -56}},
      {{4, 12}, {45, -7}, {172, -56}, {172, 55}},
      {{172, 55}, {-85, 39}, {-37, 27}},
      {{172, 55}, {-37, 27}, {4, 12}},
  };
  return kRamp;
}

}  // namespace race
