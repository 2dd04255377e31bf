#pragma once
#include "runtime/core/Instance.h"

namespace menus {

// A rising balloon of the bonus game: popped (user event 0) it pays one coin; once it has
// left the top of the screen it goes without paying.
class balloon : public rt::Instance {
 public:
  static constexpr int kPop = 0;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_user(int n) override;

  double spd = 4;  // px a frame upward
};

}  // namespace menus
