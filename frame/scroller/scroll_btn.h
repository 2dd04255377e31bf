#pragma once
#include "frame/touch/mtObj.h"

namespace frame {

// An arrow of the scroller test room: -1 shows the previous page, 1 the next.
class scroll_btn : public mtObj {
 public:
  void on_create() override;
  void touch_down() override;
  void on_draw() override;
  // Without an arrow picture the arrow is a square of kSize.
  std::optional<Box> mask_box() const override;
  static constexpr double kSize = 80;

  int type = -1;
};

}  // namespace frame
