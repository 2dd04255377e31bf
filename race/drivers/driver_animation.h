#pragma once
#include <string>

namespace race {

inline constexpr const char* kIdle = "idle";
inline constexpr const char* kRides = "action_rides";
inline constexpr const char* kOvertaking = "overtaking";

// What a figure's animation rules read in a race car's step.
struct DriverMoment {
  std::string current;  // the figure's animation now
  bool player = false;
  bool overtook = false;  // an opponent passed by the player since the last frame
  double speed = 0;       // pixels a frame
  bool throttle = false;
};

// The animation the figure switches to in the car's step, or empty to leave it as it is.
// Overtaking is the player's only, and once it plays only its end changes it.
std::string driver_step_animation(const DriverMoment& m);
// The animation that follows the end of the current one, or empty to leave it.
std::string driver_end_animation(const std::string& current, double speed);

}  // namespace race
