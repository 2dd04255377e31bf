#pragma once
#include "runtime/core/Instance.h"

namespace menus::claw {

// The room behind the machine, scaled with the view so that it fills it while the view
// closes in.
class prize_claw_bg : public rt::Instance {
 public:
  void on_create() override;
  void on_draw() override;
};

}  // namespace menus::claw
