#pragma once
#include "frame/touch/mtObj.h"

namespace frame {

// The veil behind a pop-up window: a dark rectangle over the visible area that takes every
// press landing on it and reports it to obj as user event ev.
class screen_locker : public mtObj {
 public:
  void on_create() override;
  void on_draw() override;
  void touch_down() override;
  bool hit_test(double px, double py) const override;
  std::optional<Box> mask_box() const override;

  // The veil's drawing: black at alpha 0.6 over its rectangle.
  void draw_veil();

  double width = 1024, height = 575;
  rt::InstanceId obj = rt::kNoInstance;  // none: a press does nothing
  int ev = 0;
};

}  // namespace frame
