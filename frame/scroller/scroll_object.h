#pragma once
#include "frame/touch/mtObj.h"

namespace frame {

// One page of the scroller test room; a tap without any sideways move logs "Click!".
class scroll_object : public mtObj {
 public:
  void on_create() override;
  void on_step() override;
  void on_user(int n) override;
  void touch_down() override;
  void touch_up_inside() override;
  void on_draw() override;
  // A page is its picture, or without one a panel as wide as the visible area.
  std::optional<Box> mask_box() const override;

  int md = 0;
  double target_x = 0;
  double start_drag_x = 0;
  double rest_x = 0;
  int number = 0;
  double width = 1024, height = 575;
};

}  // namespace frame
