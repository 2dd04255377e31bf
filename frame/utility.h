#pragma once
#include <cmath>
#include <type_traits>

#include "runtime/core/Real.h"

namespace frame {

// value brought into 0..max with period max + 1 (the vehicle pages' ring).
inline long long wrap(long long value, long long max) {
  long long period = max + 1;
  if (period <= 0) return 0;
  long long r = value % period;
  return r < 0 ? r + period : r;
}

// True when value equals one of the others (reals with the game's tolerance).
template <class V, class... Others>
bool equals_to_oneof(const V& value, const Others&... others) {
  auto same = [&](const auto& other) {
    if constexpr (std::is_arithmetic_v<V> && std::is_arithmetic_v<std::decay_t<decltype(other)>>)
      return rt::real_equal(static_cast<double>(value), static_cast<double>(other));
    else
      return value == other;
  };
  return (same(others) || ...);
}

}  // namespace frame
