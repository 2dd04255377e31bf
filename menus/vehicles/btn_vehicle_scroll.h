#pragma once
#include "frame/buttons/btn.h"

namespace menus {

// A page arrow of the vehicle screen: left shows the previous page, right the next.
class btn_vehicle_scroll : public frame::btn {
 public:
  static constexpr double kScale = 0.7;
  void on_create() override;
  void click() override;
  void set_type(int t);

  int type = -1;
};

}  // namespace menus
