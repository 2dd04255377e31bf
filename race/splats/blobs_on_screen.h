#pragma once
#include <string>

#include "runtime/core/Instance.h"

namespace race {

// A blob of mud or liquid splashed over the screen: drawn on the GUI layer at a random place,
// it plays the animation its creator names once and goes. Not paused with the race.
class blobs_on_screen : public rt::Instance {
 public:
  // Just behind the heads-up display in the screen pass: the controls (depth -99), the
  // countdown and the progress bar (the common depth, -1) stay on top of the mud, so a
  // splashed screen never hides the pedal or the pause button.
  static constexpr double kDepth = 0;

  void on_create() override;
  void on_draw() override {}
  void on_gui_draw() override;
  void on_animation_end() override;

  // From that animation's first frame; false (and the splat goes) when the art lacks it.
  bool play(const std::string& animation);
};

// count_min..count_max splats (both included), each playing prefix + a uniform 0..last_variant.
void splash_screen(rt::World& world, const std::string& prefix, int last_variant, int count_min = 3,
                   int count_max = 6);

}  // namespace race
