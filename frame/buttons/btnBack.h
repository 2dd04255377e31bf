#pragma once
#include "frame/buttons/btn.h"
#include "frame/touch/back_key.h"

namespace frame {

// Back to the menu (or, in the map screen, to the vehicle screen); the back key taps it.
class btnBack : public btn, public BackKeyReceiver {
 public:
  void on_create() override;
  void on_draw() override;
  void on_gui_draw() override;
  void click() override;
  void back_key_event() override;

  int target = 12;
};

}  // namespace frame
