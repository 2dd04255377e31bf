#pragma once

namespace frame {

// Eased progress for t in 0..1 along a curve: 0 at t = 0 and 1 at t = 1.
// Curve 2 (the transitions) eases in and out; any other curve is linear.
double get_pos_easing_anim(int curve, double t);

}  // namespace frame
