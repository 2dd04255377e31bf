#pragma once
#include "frame/touch/mtObj.h"

namespace menus::claw {

// A held button that runs the carriage toward one end of the rail. While it is held the other
// controls are off; the carriage stops when the touch ends, wherever it ends.
class claw_btn_direction : public frame::mtObj {
 public:
  void on_create() override;
  void on_step() override;
  void touch_down() override;
  void touch_up_any() override;

  int md = 0;  // 1 while held

 protected:
  // -1 toward claw_min_x, +1 toward claw_max_x.
  virtual int direction() const = 0;
  virtual const char* picture() const = 0;

 private:
  void let_go();
  void switch_other_controls(int enable);
};

}  // namespace menus::claw
