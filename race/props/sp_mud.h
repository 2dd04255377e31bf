#pragma once
#include "race/props/road_prop.h"

namespace race {

// A mud patch: a wheel in it splashes the screen, squelches and drags, twentyfold more with
// every step of contact, until 0.7 s after it is out again.
class sp_mud : public road_prop {
 public:
  static constexpr int kSound = 16;
  static constexpr double kDragFactor = 20;
  static constexpr double kDragSeconds = 0.7;

  void on_create() override;
  void on_timer(int timer) override;
  void touched_by_player_wheel(player_tire& wheel) override;
};

}  // namespace race
