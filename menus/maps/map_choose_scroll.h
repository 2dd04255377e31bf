#pragma once
#include "frame/buttons/btn.h"

namespace menus {

// A season arrow of the map screen; the right one carries the new-season badge while that
// season's page is still unvisited.
class map_choose_scroll : public frame::btn {
 public:
  static constexpr double kScale = 0.7;
  void on_create() override;
  void on_draw() override;
  void click() override;
  void set_type(int t);

  int type = -1;
  int new_sign = 0;
};

}  // namespace menus
