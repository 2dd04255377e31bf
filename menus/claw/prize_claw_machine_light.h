#pragma once
#include "runtime/core/Instance.h"

namespace menus::claw {

// A light of the machine: a dark one switches on within 40 frames, then every light twinkles
// through its colours at random.
class prize_claw_machine_light : public rt::Instance {
 public:
  void on_create() override;
  void on_timer(int timer) override;

 private:
  void arm_timer();
};

}  // namespace menus::claw
