#pragma once
#include "frame/buttons/btn.h"

namespace menus {

// The menu's way to the prize-claw machine.
class prize_claw_btn : public frame::btn {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace menus
