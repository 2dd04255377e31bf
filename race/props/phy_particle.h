#pragma once
#include "runtime/core/Instance.h"

namespace race {

// A loose piece of a broken prop. It meets no other body (collision group -1): it flies off with
// the car's speed, falls through the road, stays whole for 2 s and then fades out in 100 steps.
class phy_particle : public rt::Instance {
 public:
  static constexpr double kWholeSeconds = 2;
  static constexpr double kFadePerStep = 0.01;

  int destroy_ = 0;  // 1 once it fades

  // Made by the breaking prop in its step: picture, circle, rotation and the launch push.
  static phy_particle& launch(rt::World& world, int sprite, double x, double y, double depth, double density,
                              double rotation);

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw() override;
};

}  // namespace race
