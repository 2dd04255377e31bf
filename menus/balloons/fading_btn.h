#pragma once
#include "frame/buttons/btn.h"

namespace menus {

// A button of the bonus game's end: it fades in over 20 frames and takes touches at once.
class fading_btn : public frame::btn {
 public:
  void on_create() override;
  void on_step() override;
};

}  // namespace menus
