#pragma once
#include <cstdint>
#include <random>

namespace rt {

// The one random generator of a run. Conversions are our own, so a seed gives the same
// sequence with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed), seed_(seed) {}

  void seed(std::uint64_t seed);
  void seed_from_clock();
  std::uint64_t current_seed() const { return seed_; }

  double real(double max);                  // [0, max)
  double range(double min, double max);     // [min, max)
  long long integer(long long max);         // 0 .. max, both included
  long long irange(long long min, long long max);  // min .. max, both included

 private:
  double unit();  // [0, 1)
  std::mt19937_64 engine_;
  std::uint64_t seed_;
};

}  // namespace rt
