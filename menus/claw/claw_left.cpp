/*
 * Lists the arm's outline as three polygons; neighbours share an edge, so the hook has no gaps.
 */
#include "menus/claw/claw_left.h"

namespace menus::claw {

std::array<claw_arm::Polygon, 3> claw_left::pieces() const {
  return {Polygon{{8, 35}, {0, 43}, {-20, 35}, {-31, 8}, {-9, 17}},
          Polygon{{-9, 17}, {-31, 8}, {-22, -19}, {-10, -8}},
          Polygon{{-10, -8}, {-22, -19}, {3, -40}, {10, -24}}};
}

}  // namespace menus::claw
