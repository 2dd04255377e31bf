#pragma once
#include "frame/buttons/btn.h"

namespace menus {

// The way out of the plain age room: back to the menu by a plain room change, as the age
// gate's confirm does, so the menu builds without a transition.
class menu_return_btn : public frame::btn {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace menus
