/*
 * Eases the pitch by the mean of the absolute spins: wheels at 1500 and -750 aim at 1.75 and move
 * a pitch of 1 to 1.075; with no driven wheels the target is 1.
 */
#include "race/car/engine_pitch.h"

#include <algorithm>
#include <cmath>

namespace race {

double next_engine_pitch(double pitch, const std::vector<double>& driven_wheel_spins) {
  double m = 0;
  for (double spin : driven_wheel_spins) m += std::abs(spin / 1500);
  if (!driven_wheel_spins.empty()) m /= static_cast<double>(driven_wheel_spins.size());
  return std::min(pitch + (1 + m - pitch) * 0.1, kEnginePitchMax);
}

}  // namespace race
