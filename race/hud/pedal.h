#pragma once
#include <vector>

#include "frame/touch/mtObj.h"

namespace race {

// The gas pedal at the bottom right: held, it drives the player's car. While it rests, a hint
// hand shows how to press it every few seconds.
class pedal : public frame::mtObj {
 public:
  static constexpr int kHintTimer = 0;

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw() override {}
  void on_gui_draw() override;
  void touch_down() override;
  void touch_up_any() override;

  // Ends every hint hand, then the hint cycle.
  void stop_hints();
  // The hint shows again after 3 s.
  void arm_hint();

  int pressed = 0;

 private:
  std::vector<rt::InstanceId> hands_;
};

}  // namespace race
