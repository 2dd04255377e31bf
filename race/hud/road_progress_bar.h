#pragma once
#include <array>

#include "race/car/player_progress.h"
#include "runtime/core/Instance.h"

namespace race {

// The bar at the bottom of the screen: how far the player's car has come from its start
// towards the finish line. Its percent also slows the opponents near the end.
class road_progress_bar : public rt::Instance, public player_progress {
 public:
  void on_create() override;
  void on_draw() override {}
  void on_gui_draw() override;

  std::array<double, 2> points{};  // the car's x at the start, the finish line's x
  double total_length = 0;
  double percent = 0;
  double progress_percent() const override { return percent; }

 private:
  void update_percent();
  int bar_ = -1, cursor_ = -1;
  double width_ = 0, height_ = 0;
};

}  // namespace race
