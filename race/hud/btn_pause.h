#pragma once
#include "frame/touch/back_key.h"
#include "frame/buttons/btn.h"

namespace race {

// Pauses the race and opens the "pause" dialog; the back key does the same without the press.
class btn_pause : public frame::btn, public frame::BackKeyReceiver {
 public:
  void on_create() override;
  void on_draw() override {}
  void on_gui_draw() override;
  void click() override;
  void back_key_event() override { click(); }
};

}  // namespace race
