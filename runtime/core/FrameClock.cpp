/*
 * Keeps unspent time in pending_, so a fraction of a frame carries over to the next call.
 */
#include "runtime/core/FrameClock.h"

#include <algorithm>

namespace rt {

int FrameClock::advance(double elapsed_seconds, int fps) {
  if (fps <= 0) return 0;
  const double frame = 1.0 / fps;
  pending_ += std::max(0.0, elapsed_seconds);
  int frames = static_cast<int>(pending_ / frame);
  pending_ -= frames * frame;
  // The full time is already taken off: with a limit of 4, 0.13 s at 50 fps runs 4 frames, drops 2
  // and leaves 0.01 s pending.
  if (frames > max_catch_up_) frames = max_catch_up_;
  return frames;
}

double FrameClock::until_next(int fps) const {
  if (fps <= 0) return 0;
  return std::max(0.0, 1.0 / fps - pending_);
}

}  // namespace rt
