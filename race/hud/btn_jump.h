#pragma once
#include "frame/touch/mtObj.h"

namespace race {

// Hops the player's car, or flips it when it lies on its roof; not during the countdown.
class btn_jump : public frame::mtObj {
 public:
  void on_create() override;
  void on_draw() override {}
  void on_gui_draw() override;
  void touch_down() override;
};

// The press feedback of the round race buttons: 0.3 of the way towards 0.9 while held over.
void ease_press_scale(frame::mtObj& button);

}  // namespace race
