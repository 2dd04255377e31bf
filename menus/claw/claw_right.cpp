/*
 * Builds the right arm's solid outline from three convex polygons; the first shares an edge with
 * each of the other two.
 */
#include "menus/claw/claw_right.h"

namespace menus::claw {

std::array<claw_arm::Polygon, 3> claw_right::pieces() const {
  return {Polygon{{19, -21}, {33, 9}, {23, 33}, {11, 17}, {8, -9}},
          Polygon{{23, 33}, {2, 43}, {-7, 36}, {11, 17}},
          Polygon{{-11, -24}, {-5, -40}, {19, -21}, {8, -9}}};
}

}  // namespace menus::claw
