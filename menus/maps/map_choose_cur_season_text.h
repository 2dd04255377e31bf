#pragma once
#include <string>

#include "runtime/core/Instance.h"

namespace menus {

// A season page's title; it slides with the page's tiles.
class map_choose_cur_season_text : public rt::Instance {
 public:
  void on_create() override;
  void on_draw() override;
  void shift_rest(double dx);

  std::string text;
  double target_x = 0, rest_x = 0, start_drag_x = 0;
};

}  // namespace menus
