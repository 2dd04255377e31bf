#pragma once
#include <cmath>

namespace rt {

// Reals are compared with one tolerance everywhere, so that ten steps of 0.1 land on 1.
inline constexpr double kRealEpsilon = 0.00001;

inline bool real_equal(double a, double b) { return std::fabs(a - b) <= kRealEpsilon; }
inline bool real_less(double a, double b) { return a < b - kRealEpsilon; }
inline bool real_greater(double a, double b) { return a > b + kRealEpsilon; }

}  // namespace rt
