#pragma once
#include <string>

#include "frame/buttons/btn.h"
#include "frame/dialogs/dlg_element.h"

namespace frame {

// A dialog's button: a picture with a label image over it that runs its action script.
class dlg_btn : public btn, public dlg_element {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_key_press(int key) override;
  void touch_down() override;
  void touch_up_any() override;
  void click() override;

  // Picture tinted green in edit mode, then the label at scale 1 with the button's alpha.
  void draw();

  std::string use;  // the action script's name; empty: none
};

}  // namespace frame
