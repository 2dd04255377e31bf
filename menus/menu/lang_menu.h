#pragma once
#include "frame/buttons/btn.h"

namespace menus {

// The menu's way to the language screen, behind the parental gate; it shows the language
// now in use.
class lang_menu : public frame::btn {
 public:
  void on_create() override;
  void on_user(int n) override;
  void on_draw() override;
  void click() override;
};

}  // namespace menus
