#pragma once
#include "frame/touch/mtObj.h"
#include "runtime/gfx/OwnedSprite.h"

namespace services {

// The age gate's full-screen window: the explanation, the year box that opens the year
// list, the confirm button and the privacy link. All sound waits while it is up.
class age_input_window : public frame::mtObj {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override;
  void touch_down() override;
  void touch_up_any() override { press = 0; }

  // Opens the year list over the window, on the chosen age or, before any, on "----".
  void open_list();
  // The confirm button's action: the age goes out and the menu follows; without a chosen
  // year the list opens instead.
  void confirm();

  int press = 0;
  int start = 1;  // 1 until a year has been chosen
  double blink_c = 0;
  int age = 0;
  double wind_x_size = 150, wind_y_size = 100;
  rt::OwnedSprite text_str;
  rt::InstanceId list = rt::kNoInstance;
  rt::InstanceId confirm_button = rt::kNoInstance;
  rt::InstanceId link = rt::kNoInstance;
};

}  // namespace services
