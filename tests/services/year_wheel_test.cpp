#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/core/Random.h"
#include "services/gates/age/year_wheel.h"

namespace services {
namespace {

constexpr double kCentre = 300;  // the wheel's centre line in these tests
constexpr int kYear = 2026;

// Steps the wheel until it rests; fails when it never does.
void settle(YearWheel& w) {
  for (int i = 0; i < 600 && !w.at_rest(); ++i) w.step(0, 0);
  ASSERT_TRUE(w.at_rest());
}

// A finger that goes down at y0 and is at each of ys in the steps that follow, then lifts.
void gesture(YearWheel& w, double y0, const std::vector<double>& ys) {
  w.grab(0, y0);
  w.step(0, y0);
  for (double y : ys) w.step(0, y);
  w.release(ys.empty() ? y0 : ys.back(), kCentre);
}

void tap(YearWheel& w, double y) { gesture(w, y, {}); }

// A fling: the finger moves `per_step` px up (positive) or down each step for `steps` steps.
void fling(YearWheel& w, double per_step, int steps) {
  std::vector<double> ys;
  for (int i = 1; i <= steps; ++i) ys.push_back(kCentre - per_step * i);
  gesture(w, kCentre, ys);
}

void expect_on_a_row_within_bounds(const YearWheel& w) {
  EXPECT_GE(w.offset, w.min_offset);
  EXPECT_LE(w.offset, w.max_offset);
  EXPECT_EQ(std::fmod(w.offset, YearWheel::kSpace), 0) << "offset " << w.offset;
  EXPECT_EQ(w.offset, w.age * YearWheel::kSpace);
}

TEST(YearWheel, FirstUseOpensOnTheBlankRowBetweenThirteenAndFourteen) {
  YearWheel w;
  w.set_start_year();
  EXPECT_EQ(w.total_years, 121);
  EXPECT_EQ(w.max_offset, 121 * 80);
  EXPECT_EQ(w.row_text(w.age, kYear), "----");
  EXPECT_FALSE(w.chosen_age()) << "OK does nothing on the blank row";
  struct Case {
    double tap_y;
    const char* shows;
    int age;
  };
  const Case cases[] = {{kCentre + 80, "2012", 14}, {kCentre - 80, "2013", 13}};
  for (const Case& c : cases) {
    w.set_start_year();
    tap(w, c.tap_y);
    settle(w);
    EXPECT_EQ(w.row_text(w.age, kYear), c.shows);
    EXPECT_EQ(w.chosen_age(), c.age);
  }
  EXPECT_EQ(w.row_text(121, kYear), "1906");  // the last row: age 120
  EXPECT_EQ(w.row_text(0, kYear), "2026");
}

TEST(YearWheel, AfterAConfirmedAgeThereIsNoBlankRow) {
  YearWheel w;
  w.set_start_year(30);
  EXPECT_EQ(w.total_years, 120);
  EXPECT_EQ(w.offset, 30 * 80);
  EXPECT_EQ(w.row_text(w.age, kYear), "1996");
  EXPECT_EQ(w.chosen_age(), 30);
  for (int r = 0; r <= 120; ++r) EXPECT_EQ(w.row_text(r, kYear), std::to_string(kYear - r));
}

TEST(YearWheel, TapsBringTheTappedRowToTheCentre) {
  struct Case {
    double below_centre;
    int rows;
  };
  const Case cases[] = {{80, 1}, {-80, -1}, {160, 2}, {-150, -2}, {39, 0}, {-39, 0}, {0, 0}, {41, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.below_centre);
    YearWheel w;
    w.set_start_year(50);
    tap(w, kCentre + c.below_centre);
    settle(w);
    EXPECT_EQ(w.age, 50 + c.rows);
    expect_on_a_row_within_bounds(w);
  }
}

TEST(YearWheel, DraggingMovesTwiceTheFingerLessTwo) {
  YearWheel w;
  w.set_start_year(50);
  w.grab(0, kCentre);
  w.step(0, kCentre);
  const double before = w.offset;
  w.step(0, kCentre - 10);  // finger 10 px up: the wheel 18 px toward older years
  EXPECT_EQ(w.offset - before, 18);
  w.step(0, kCentre - 11);  // 1 px: nothing
  EXPECT_EQ(w.offset - before, 18);
  w.step(0, kCentre - 1);  // 10 px down
  EXPECT_EQ(w.offset - before, 0);
}

TEST(YearWheel, SwipesAndFlingsComeToRestOnARow) {
  struct Case {
    const char* what;
    int start;
    double per_step;
    int steps;
    int min_rows, max_rows;  // how far the wheel ends from its start
  };
  const Case cases[] = {
      {"a short slow swipe snaps back", 50, 3, 4, 0, 0},
      {"a slow swipe up moves a little toward older years", 50, 12, 6, 1, 6},
      {"a slow swipe down toward younger years", 50, -12, 6, -6, -1},
      {"the fastest fling coasts at most 25 rows past its drag", 50, 300, 3, 22 + 20, 22 + 26},
      {"a fling up stops at the last row", 115, 120, 3, 5, 5},
      {"a fling down stops at row 0", 4, -120, 3, -4, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YearWheel w;
    w.set_start_year(c.start);
    fling(w, c.per_step, c.steps);
    const double at_release = w.offset;
    settle(w);
    expect_on_a_row_within_bounds(w);
    EXPECT_GE(w.age - c.start, c.min_rows);
    EXPECT_LE(w.age - c.start, c.max_rows);
    EXPECT_LE(std::fabs(w.offset - at_release), 44 * 45 + 40) << "the coast after the release is bounded";
  }
}

TEST(YearWheel, AGrabStopsTheCoastAndOkWaitsForRest) {
  YearWheel w;
  w.set_start_year(40);
  fling(w, 100, 2);
  w.step(0, 0);
  ASSERT_NE(w.scroll_speed, 0);
  EXPECT_FALSE(w.chosen_age()) << "OK while the wheel moves";
  w.grab(0, kCentre);
  EXPECT_FALSE(w.chosen_age()) << "OK while a finger holds it";
  w.step(0, kCentre);
  EXPECT_EQ(w.scroll_speed, 0);
  w.release(kCentre, kCentre);
  settle(w);
  expect_on_a_row_within_bounds(w);
  EXPECT_EQ(w.chosen_age(), w.age);
}

TEST(YearWheel, DraggingPastTheEndsNeverLeavesTheRows) {
  YearWheel w;
  w.set_start_year(1);
  w.grab(0, kCentre);
  for (int i = 1; i <= 30; ++i) {
    w.step(0, kCentre + 20 * i);  // down, toward the current year and past it
    EXPECT_GE(w.offset, 0);
  }
  w.release(kCentre + 600, kCentre);
  settle(w);
  EXPECT_EQ(w.age, 0);
  expect_on_a_row_within_bounds(w);
}

// Many random taps, drags and flings from random rows, in both forms: the wheel always comes
// to rest on a row inside its bounds, and the age it hands back belongs to the row it shows.
TEST(YearWheel, RandomGesturesAlwaysRestOnARowWithItsAge) {
  rt::Random dice(4242);
  for (int n = 0; n < 3000; ++n) {
    YearWheel w;
    if (dice.integer(1) == 0) w.set_start_year();
    else w.set_start_year(static_cast<int>(dice.integer(120)));
    const int kind = static_cast<int>(dice.integer(2));
    if (kind == 0) {
      tap(w, kCentre + dice.range(-100, 100));
    } else {
      std::vector<double> ys;
      double y = kCentre;
      for (int s = static_cast<int>(dice.integer(12)); s >= 0; --s) ys.push_back(y += dice.range(-80, 80));
      gesture(w, kCentre, ys);
    }
    settle(w);
    SCOPED_TRACE(n);
    expect_on_a_row_within_bounds(w);
    if (auto age = w.chosen_age()) {
      EXPECT_EQ(w.row_text(w.age, kYear), std::to_string(kYear - *age));
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace services
