#pragma once
#include "menus/claw/claw_arm.h"

namespace menus::claw {

// The right arm: it closes by turning clockwise, toward +20 degrees.
class claw_right : public claw_arm {
 protected:
  std::string picture() const override { return "spr_claw_right"; }
  std::array<Polygon, 3> pieces() const override;
};

}  // namespace menus::claw
