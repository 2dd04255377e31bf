#pragma once
#include <cstdint>
#include <optional>

#include "frame/touch/mtObj.h"

namespace frame {

inline constexpr int kClick = 15;  // the user event of every button's action

// The button base: a press plays sound 8, shrinks the button to 95 % and back over nine
// frames while no other button takes a press, then sends the button its click.
class btn : public mtObj {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_room_start() override;
  void on_user(int n) override;
  void touch_down() override;

  // The button's action (user event 15).
  virtual void click() {}

  // The standard press; derived buttons that handle touch_down themselves call it.
  void press();
  void advance_press();

  int spr = -4;
  std::uint32_t col = 0xFFFFFF;
  double btn_pos = 0;
  int btn_frozen = 0;
  double btn_start_scale = 0;
  double btn_end_scale = 0;
  double btn_delta_pos = 0.1;
  int btn_auto_align = 1;
  int btn_align_type = 0;

  // The design position align_ui places from, taken at the first alignment.
  std::optional<double> design_x, design_y;
};

// Sets mt_enable on every button.
void enable_all_buttons(rt::World& world);
// Whether any button is in its press animation.
bool any_button_frozen(rt::World& world);

}  // namespace frame
