#pragma once
#include "frame/buttons/btn.h"
#include "frame/touch/back_key.h"

namespace services {

// The way out of the parental area to the menu; the back key takes it at once.
class btnBackParental : public frame::btn, public frame::BackKeyReceiver {
 public:
  void on_create() override;
  void click() override;
  void back_key_event() override { click(); }
};

}  // namespace services
