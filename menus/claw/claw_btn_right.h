#pragma once
#include "menus/claw/claw_btn_direction.h"

namespace menus::claw {

// Runs the carriage toward claw_max_x while held.
class claw_btn_right : public claw_btn_direction {
 protected:
  int direction() const override { return 1; }
  const char* picture() const override { return "spr_claw_btn_right"; }
};

}  // namespace menus::claw
