#pragma once
// The CPU time of the calling thread: on a shared machine the wall clock counts the other
// programs too.
#include <time.h>

namespace bench {

inline double thread_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

}  // namespace bench
