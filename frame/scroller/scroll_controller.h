#pragma once
#include "frame/touch/back_key.h"
#include "frame/touch/mtObj.h"
#include "runtime/core/OneOnly.h"

namespace frame {

// The page-scroller test room's controller: seven full-width pages that follow a swipe,
// settle on a page and can be stepped with two arrows; the back key returns to the menu.
class scroll_controller : public mtObj, public BackKeyReceiver, public rt::OneOnly<scroll_controller> {
 public:
  void on_create() override;
  void on_step() override;
  void touch_down_any() override;
  void touch_up_any() override;
  void back_key_event() override;

  int md = 0;
  double press_x = 0;
  double scroll_threshold = 0;
  int cur_page = 0;
  int max_page = 6;
  double scroll_width = 0;
  rt::InstanceId btn_left = rt::kNoInstance, btn_right = rt::kNoInstance;
};

// dir 1 shows the previous page, -1 the next, 0 settles on the current one.
void scroll_change_page(scroll_controller& controller, int dir);

}  // namespace frame
