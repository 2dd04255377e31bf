#pragma once
#include <cstdint>

#include "frame/dialogs/dlg_element.h"
#include "frame/touch/mtObj.h"

namespace frame {

// A dialog's text: one of the shared text images, tinted; its hit area is that image.
class dlg_text : public mtObj, public dlg_element {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_key_press(int key) override;
  void touch_down() override;
  void touch_up_any() override;

  // The text image that is drawn and hit.
  void set_text(int sprite);

  int spr_text = -4;
  std::uint32_t col = 0xFFFFFF;
};

}  // namespace frame
