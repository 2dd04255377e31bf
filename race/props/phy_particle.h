#pragma once
#include "runtime/core/Instance.h"

namespace race {

// A loose piece of a broken prop or a wrecked car. It meets no other body (collision group -1):
// it flies off with its push, falls through the road and the cars, stays whole for 2 s and then
// fades out in 100 steps; the fading goes on while the race is paused.
class phy_particle : public rt::Instance {
 public:
  static constexpr double kWholeSeconds = 2;
  static constexpr double kFadePerStep = 0.01;

  // Which side of its picture the piece's circle spans.
  enum class Fit { larger_side, smaller_side };

  int destroy_ = 0;  // 1 once it fades

  // A piece with its picture and its circle, turned by `rotation` degrees; made by its creator
  // in one step, which then pushes it.
  static phy_particle& make(rt::World& world, int sprite, double x, double y, double depth, Fit fit, double density,
                            double rotation);
  // A broken prop's piece: it leaves with the player's car's speed plus up to 4 forward and
  // up to 2 upward.
  static phy_particle& launch(rt::World& world, int sprite, double x, double y, double depth, double density,
                              double rotation);

  // An impulse at the piece's centre.
  void push(double impulse_x, double impulse_y);

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;
  void on_draw() override;
};

}  // namespace race
