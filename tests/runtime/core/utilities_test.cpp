/*
 * Checks the small core helpers for tolerant comparison, seeded random numbers, frame timing and
 * bounded logging, each test on values of its own.
 */
#include <gtest/gtest.h>

#include <set>

#include "runtime/core/FrameClock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/Real.h"

namespace rt {
namespace {

TEST(Real, TenStepsOfATenthLandOnOne) {
  double pos = 0;
  for (int i = 0; i < 10; ++i) pos += 0.1;
  // The rounded sum falls just short of 1, so plain equality fails where real_equal holds.
  EXPECT_NE(pos, 1.0);
  EXPECT_TRUE(real_equal(pos, 1.0));
  EXPECT_FALSE(real_equal(1.0, 1.0001));
  EXPECT_TRUE(real_less(0.5, 0.6));
  EXPECT_FALSE(real_less(0.999999, 1.0));
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    double va = a.real(1), vb = b.real(1);
    EXPECT_EQ(va, vb);
    // The |= does not short-circuit, so c draws on every pass and stays level with a and b.
    differs |= va != c.real(1);
  }
  EXPECT_TRUE(differs);
  std::set<long long> seen;
  for (int i = 0; i < 2000; ++i) {
    long long v = a.irange(3, 6);
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 6);
    seen.insert(v);
    double r = a.range(-2, 2);
    EXPECT_GE(r, -2);
    EXPECT_LT(r, 2);
  }
  EXPECT_EQ(seen.size(), 4u);  // both ends are reached
  EXPECT_EQ(a.integer(0), 0);
}

TEST(FrameClock, RunsWholeFramesAndCapsCatchUp) {
  FrameClock clock(4);
  EXPECT_EQ(clock.advance(1.0 / 60 * 0.5, 60), 0);
  // The half frame left from before makes 1.1 frames: one runs and about 0.1 stays.
  EXPECT_EQ(clock.advance(1.0 / 60 * 0.6, 60), 1);
  // Ten seconds are 600 frames, cut to 4; the next call returning 0 shows the surplus is dropped.
  EXPECT_EQ(clock.advance(10.0, 60), 4);  // a stall does not become a burst
  EXPECT_EQ(clock.advance(0.0, 60), 0);
  EXPECT_EQ(clock.advance(-1, 60), 0);
}

TEST(Log, KeepsLinesInOrderWithinItsBound) {
  Log log(false, 3);
  // The fourth line pushes out "start: a", the oldest.
  for (auto s : {"start: a", "x", "start: b", "start: c"}) log.line(s);
  EXPECT_EQ(log.history().size(), 3u);
  EXPECT_EQ(log.lines_starting_with("start: "), (std::vector<std::string>{"start: b", "start: c"}));
  EXPECT_TRUE(log.contains("x"));
}

}  // namespace
}  // namespace rt
