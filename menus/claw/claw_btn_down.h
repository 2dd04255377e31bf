#pragma once
#include "frame/touch/mtObj.h"

namespace menus::claw {

// Drops the claw.
class claw_btn_down : public frame::mtObj {
 public:
  void on_create() override;
  void touch_down() override;
};

}  // namespace menus::claw
