#pragma once
#include "frame/touch/mtObj.h"
#include "runtime/gfx/OwnedSprite.h"
#include "services/gates/age/year_wheel.h"

namespace services {

// The birth-year list over the age window: the wheel of years with Cancel and OK. OK hands
// the centred year back to the window as an age, once the wheel is at rest.
class age_input_list : public frame::mtObj {
 public:
  static constexpr int kCancel = 0;
  static constexpr int kOk = 1;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;
  void touch_down() override;
  void touch_up_any() override;

  YearWheel wheel;
  double wind_x_size = 90, wind_y_size = 90;
  rt::OwnedSprite text_year;  // the title
  rt::InstanceId window = rt::kNoInstance;
  rt::InstanceId cancel_button = rt::kNoInstance, ok_button = rt::kNoInstance;
  int shader = -1;  // shd_rectCutOutSmooth; -1 without a renderer

 private:
  void draw_rows();
};

}  // namespace services
