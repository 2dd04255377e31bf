#pragma once
#include "frame/buttons/btn.h"

namespace frame {

// The menu's play button: on to the vehicle screen.
class btn_play : public btn {
 public:
  void on_create() override;
  void click() override;
};

}  // namespace frame
