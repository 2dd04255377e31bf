/*
 * Supplies the backward ramp's outline as convex pieces, built at the first call and shared by all
 * ramps of this type.
 */
#include "race/springboards/sp_springboard_backward.h"

namespace race {

const std::vector<springboard::Polygon>& sp_springboard_backward::polygons() const {
  // The top is at y -56 and the base at 55, so the ramp stands 111 high.
  static const std::vector<Polygon> kRamp = {
      {{-172, -56}, {-115, -56}, {-80, -28}},
      {{-172, -56}, {-80, -28}, {-44, -6}},
      {{-172, -56}, {-44, -6}, {-11, 10}, {-172, 55}},
      {{114, 43}, {149, 45}, {172, 55}},
      {{78, 37}, {114, 43}, {172, 55}, {-172, 55}},
      {{-172, 55}, {-11, 10}, {32, 26}},
      {{-172, 55}, {32, 26}, {78, 37}},
  };
  return kRamp;
}

}  // namespace race
