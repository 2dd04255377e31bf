#pragma once
#include <string>

#include "frame/buttons/btn.h"
#include "frame/dialogs/dlg_editable.h"

namespace frame {

// A dialog's button: a picture with a label image over it that runs its action script. In
// edit mode it lines up with the dialog's other buttons; its position is not written back.
class dlg_btn : public dlg_editable<btn> {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void click() override;

  // Picture tinted green in edit mode, then the label at scale 1 with the button's alpha.
  void draw();

  // The shared dialog text shown over the picture, by index (-1: none); drawn as it is now.
  void set_label(int index);

  std::string use;  // the action script's name; empty: none
  int label = -1;

 protected:
  void editor_drag() override;
  void touch_down_playing() override { press(); }
};

}  // namespace frame
