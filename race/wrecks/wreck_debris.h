#pragma once
#include "runtime/core/Instance.h"

namespace race {

// A loose piece of a wrecked parked car: one circle in a group that meets nothing, so it falls
// through the road and the cars. Fully opaque for 2 s, then it fades out over about 100 steps;
// the fading goes on while the race is paused.
class wreck_debris : public rt::Instance {
 public:
  int destroy_flag = 0;  // 1 once the piece has begun to fade

  // Gives the piece its picture, its circle (radius half the picture's smaller side), its
  // turn in degrees and a push at its centre.
  void shape(int sprite, double rotation, double push_x, double push_y);

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw() override;
};

}  // namespace race
