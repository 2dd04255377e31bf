#pragma once
#include "frame/buttons/btn.h"
#include "frame/touch/back_key.h"

namespace frame {

// The close button of a pop-up window: its click, and the back key when its creator lets it
// track the key, report to obj as user event ev.
class btn_close : public btn, public BackKeyReceiver {
 public:
  void on_create() override;
  void on_draw() override;
  void click() override;
  void back_key_event() override { user_event(kClick); }

  rt::InstanceId obj = rt::kNoInstance;
  int ev = 0;
};

}  // namespace frame
