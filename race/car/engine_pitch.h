#pragma once
#include <vector>

namespace race {

inline constexpr double kEnginePitchMax = 1.5;

// The engine's next pitch: it eases a tenth of the way from the current one towards 1 plus
// the driven wheels' mean spin (degrees per second over 1500), and never above 1.5. From a
// pitch of 1 or more it never drops below 1.
double next_engine_pitch(double pitch, const std::vector<double>& driven_wheel_spins);

}  // namespace race
