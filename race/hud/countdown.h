#pragma once
#include "runtime/core/Instance.h"

namespace race {

// Holds the cars at the start: shows 2, then 1, a second each, then releases them with the
// start signal and the engines.
class countdown : public rt::Instance {
 public:
  static constexpr int kTickTimer = 0;

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw() override {}
  void on_gui_draw() override;

  int count = 2;

 private:
  void release_cars();
};

}  // namespace race
