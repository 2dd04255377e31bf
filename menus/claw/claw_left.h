#pragma once
#include "menus/claw/claw_arm.h"

namespace menus::claw {

// The left arm: it closes by turning counter-clockwise, toward -20 degrees.
class claw_left : public claw_arm {
 protected:
  std::string picture() const override { return "spr_claw_left"; }
  std::array<Polygon, 3> pieces() const override;
};

}  // namespace menus::claw
