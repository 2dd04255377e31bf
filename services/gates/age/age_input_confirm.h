#pragma once
#include "frame/touch/mtObj.h"
#include "runtime/gfx/OwnedSprite.h"

namespace services {

// The age window's confirm button: the button press without its sound, then the window's
// confirm.
class age_input_confirm : public frame::mtObj {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;
  void touch_down() override;
  void click();

  double btn_pos = 0;
  int btn_frozen = 0;
  double btn_start_scale = 1, btn_end_scale = 1;
  double btn_delta_pos = 0.1;
  rt::OwnedSprite text;  // the caption
};

}  // namespace services
