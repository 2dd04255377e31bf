#pragma once
#include "frame/buttons/btn.h"

namespace menus {

// The vehicle screen's play button: straight into the race on the stored map.
class vehicle_choose_play : public frame::btn {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace menus
