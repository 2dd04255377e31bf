/*
 * Derives reals and integers from one 64-bit engine by fixed arithmetic; real() and range() scale
 * unit(), while irange() shifts a draw from integer().
 */
#include "runtime/core/Random.h"

#include <chrono>

namespace rt {

void Random::seed(std::uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

void Random::seed_from_clock() {
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  seed(static_cast<std::uint64_t>(now));
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
double Random::unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

double Random::real(double max) { return unit() * max; }

double Random::range(double min, double max) { return min + unit() * (max - min); }

long long Random::integer(long long max) {
  // integer(-3) gives -3 .. 0; zero returns without using up a draw.
  if (max <= 0) return max < 0 ? -integer(-max) : 0;
  auto span = static_cast<std::uint64_t>(max) + 1;
  // Rejection keeps every value equally likely.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t v;
  do v = engine_();
  while (v >= limit);
  return static_cast<long long>(v % span);
}

long long Random::irange(long long min, long long max) {
  if (max < min) std::swap(min, max);
  return min + integer(max - min);
}

}  // namespace rt
