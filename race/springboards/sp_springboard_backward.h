#pragma once
#include "race/springboards/springboard.h"

namespace race {

// The backward springboard: a vertical face at its left end, a short flat top, then a slope
// falling to the right and flattening out, a ramp to land on or roll down.
class sp_springboard_backward : public springboard {
 protected:
  const std::vector<Polygon>& polygons() const override;
  std::string picture() const override { return "spr_springboard_backward"; }
};

}  // namespace race
