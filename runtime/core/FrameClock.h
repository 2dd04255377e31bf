#pragma once
#include <cstdint>

namespace rt {

// Turns real elapsed time into whole frames at the frame rate. After a stall it catches up
// by at most max_catch_up frames and drops the rest, so the game never runs in a burst.
class FrameClock {
 public:
  explicit FrameClock(int max_catch_up = 4) : max_catch_up_(max_catch_up) {}

  // Frames to run now, given the time since the last call (seconds) and the frame rate.
  int advance(double elapsed_seconds, int fps);
  // Seconds until the next frame is due.
  double until_next(int fps) const;

 private:
  int max_catch_up_;
  double pending_ = 0;
};

}  // namespace rt
