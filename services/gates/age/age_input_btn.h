#pragma once
#include "frame/touch/mtObj.h"
#include "runtime/gfx/OwnedSprite.h"

namespace services {

// Cancel (type 0) or OK (type 1) of the year list: only its caption shows. It takes no
// touch in its first 5 frames, so the tap that opened the list cannot press it.
class age_input_btn : public frame::mtObj {
 public:
  void on_create() override;
  void on_timer(int timer) override;
  void on_draw() override;
  void touch_down() override;
  void touch_up_any() override { md = 0; }

  int type = 0;
  int md = 0;
  rt::OwnedSprite text;
  rt::InstanceId list = rt::kNoInstance;
};

}  // namespace services
