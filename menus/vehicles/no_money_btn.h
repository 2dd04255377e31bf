#pragma once
#include "frame/buttons/btn.h"
#include "runtime/gfx/OwnedSprite.h"

namespace menus {

// The not-enough-coins window's button: a tap closes the pop-up as a tap on its veil does.
class no_money_btn : public frame::btn {
 public:
  void on_create() override;
  void on_draw() override;
  void click() override;

  rt::OwnedSprite caption;
};

}  // namespace menus
