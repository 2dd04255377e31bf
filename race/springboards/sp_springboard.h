#pragma once
#include "race/springboards/springboard.h"

namespace race {

// The forward springboard: a curve rising to the right, steeper as it goes, a short flat top
// and a vertical face at its right end, which throws a fast car into the air.
class sp_springboard : public springboard {
 protected:
  const std::vector<Polygon>& polygons() const override;
  std::string picture() const override { return "spr_springboard"; }
};

}  // namespace race
