#pragma once
#include "frame/dialogs/dlg_element.h"
#include "frame/touch/mtObj.h"

namespace frame {

// A dialog's picture: its own image, which is also its hit area.
class dlg_pic : public mtObj, public dlg_element {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_key_press(int key) override;
  void touch_down() override;
  void touch_up_any() override;
};

}  // namespace frame
