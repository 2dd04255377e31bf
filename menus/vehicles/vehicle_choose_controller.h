#pragma once
#include "frame/touch/mtObj.h"

namespace menus {

// The vehicle screen: builds the 14 car tiles on a ring of pages, the arrows, the play
// button and the small coin counter, and turns the pages with a swipe.
class vehicle_choose_controller : public frame::mtObj {
 public:
  void on_create() override;
  void on_step() override;
  void on_room_start() override;
  void on_draw() override;
  void touch_down_any() override;
  void touch_up_any() override;

  // step -1 shows the next page, 1 the previous one, 0 settles on the page shown.
  void turn_page(int step);

  int md = 0;
  double press_x = 0;
  int max_page = 2;
  int cur_page = 0;
  double scroll_threshold = 256;

 private:
  void build_tiles();
  void build_buttons();
  bool on_arrow(double px, double py);
};

}  // namespace menus
