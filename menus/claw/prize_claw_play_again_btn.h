#pragma once
#include "frame/buttons/btn.h"

namespace menus::claw {

// The win screen's play-again button: the room starts anew, machine and toys rebuilt.
class prize_claw_play_again_btn : public frame::btn {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace menus::claw
