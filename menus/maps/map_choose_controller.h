#pragma once
#include <array>

#include "frame/touch/mtObj.h"

namespace menus {

// The map screen: builds a page of map tiles per season with its title, the two arrows and
// the season backgrounds, and turns the season page with a swipe.
class map_choose_controller : public frame::mtObj {
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void touch_down_any() override;
  void touch_up_any() override;

  // Moves the page shown by -step seasons (positive: toward earlier seasons), within the
  // seasons there are; 0 returns a dragged page to its place.
  void change_page(int step);

  int md = 0;
  double press_x = 0;
  int cur_season = 0;
  int max_season = 2;
  double page = 0;
  double bg_draw_x = 0;
  double scroll_threshold = 256;
  std::array<int, 3> sprites{-1, -1, -1};
  rt::InstanceId btn_left = rt::kNoInstance, btn_right = rt::kNoInstance;

 private:
  void build_pages();
  void build_arrows();
  void show_arrows();
  void clear_badge_on_arrival();
  bool on_arrow(double px, double py);
};

}  // namespace menus
