#pragma once
#include "frame/buttons/btn.h"
#include "runtime/gfx/OwnedSprite.h"

namespace menus {

// The menu's way to the language screen, behind the parental gate; it shows the language
// now in use by its own name.
class lang_menu : public frame::btn {
 public:
  void on_create() override;
  void on_user(int n) override;
  void on_draw() override;
  void click() override;

  // The span of the picture, as parts of its width, that the name may fill: right of the
  // globe at its left end, up to the round of its right end.
  static constexpr double kNameLeft = 0.24, kNameRight = 0.93;
  // Where the name's centre is drawn now (it follows the press animation).
  double name_x();

  rt::OwnedSprite text_spr;  // the current language's own name

 private:
  void make_name_image();
};

}  // namespace menus
