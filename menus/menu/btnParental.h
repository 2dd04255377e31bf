#pragma once
#include "frame/buttons/btn.h"

namespace menus {

// The menu's way into the parental area, behind the parental gate.
class btnParental : public frame::btn {
 public:
  void on_create() override;
  void on_user(int n) override;
  void click() override;
};

}  // namespace menus
