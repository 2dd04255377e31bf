#pragma once
#include "frame/touch/mtObj.h"

namespace race {

// Plays the player's car's horn from its start at every press, countdown and finish included.
class btn_horn : public frame::mtObj {
 public:
  void on_create() override;
  void on_draw() override {}
  void on_gui_draw() override;
  void touch_down() override;
};

}  // namespace race
