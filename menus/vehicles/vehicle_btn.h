#pragma once
#include "frame/touch/mtObj.h"

namespace menus {

// A car tile of the vehicle screen: a tap on an open car chooses it, on a locked one buys it
// or, short of coins, opens the not-enough-coins pop-up, which the tile holds until its user
// event 1 closes it.
class vehicle_btn : public frame::mtObj {
 public:
  static constexpr int kClosePopup = 1;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;
  void touch_down() override;
  void touch_up_inside() override;

  void click();
  // Shifts the tile's rest place (and its target) by dx.
  void shift_rest(double dx);
  void refresh_price_active();

  int md = 0;
  int ind = 0;
  int car_sprite = -1;
  double target_x = 0, rest_x = 0, start_drag_x = 0;
  int locked = 0;
  int price = 0;
  int price_active = 0;
  int ads = 0;
  double scale = 1;  // fits the price text to its 50 x 25 box

 private:
  void choose();
  void buy();
  void open_popup();
  void close_popup();
  void wrap_around_ring();

  rt::InstanceId veil_ = rt::kNoInstance, close_ = rt::kNoInstance, window_ = rt::kNoInstance;
};

}  // namespace menus
