#pragma once
#include "menus/claw/claw_btn_direction.h"

namespace menus::claw {

// Runs the carriage toward claw_min_x while held.
class claw_btn_left : public claw_btn_direction {
 protected:
  int direction() const override { return -1; }
  const char* picture() const override { return "spr_claw_btn_left"; }
};

}  // namespace menus::claw
