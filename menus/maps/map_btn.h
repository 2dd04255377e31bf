#pragma once
#include "frame/touch/mtObj.h"

namespace menus {

// A map tile of the map screen: a tap on an open map races on it; a tap on a map of a
// season beyond the frontier turns back to the frontier's season.
class map_btn : public frame::mtObj {
 public:
  static constexpr int kOpen = 0, kLocked = 1, kCurrent = 2;  // its picture's frames

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void touch_down() override;
  void touch_up_inside() override;
  void click();
  void shift_rest(double dx);

  int md = 0;
  int ind = 0;
  int season = 0;
  int locked = 0;
  double target_x = 0, rest_x = 0, start_drag_x = 0;
};

// Whether map i of season j lies beyond the frontier {season S, map M}.
bool map_locked(int j, int i, int frontier_season, int frontier_map);

}  // namespace menus
