#pragma once
#include "frame/buttons/btn.h"
#include "frame/touch/back_key.h"

namespace localisation {

// The language screen's way back to the menu, there only once a language is set (a first
// start must choose one). While a pack downloads it cancels the download instead.
class btn_loc_back : public frame::btn, public frame::BackKeyReceiver {
 public:
  void on_create() override;
  void on_step() override;
  void click() override;
  void back_key_event() override;
};

}  // namespace localisation
