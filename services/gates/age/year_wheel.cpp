/*
 * Turns finger travel into speed and speed into offset, and brings the wheel to rest on a row.
 * grab starts a hold, step runs repeatedly, and release corrects offset and picks a speed whose
 * decay ends on a row. Each step takes 2 px off the speed, which makes a coast's length computable
 * in advance. set_start_year must run first, since max_offset is 0 until then.
 */
#include "services/gates/age/year_wheel.h"

#include <algorithm>
#include <cmath>

namespace services {

namespace {

double sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
// Half a row rounds up: offset 1159 gives row 14 and 1160 gives row 15.
int nearest_row(double offset) { return static_cast<int>(std::floor(offset / YearWheel::kSpace + 0.5)); }

}  // namespace

void YearWheel::set_start_year(std::optional<int> start_age) {
  first_choose = start_age ? 0 : 1;
  total_years = 120 + first_choose;
  age = start_age ? std::clamp(*start_age, 0, total_years) : kBlankRow;
  offset = age * kSpace;
  max_offset = total_years * kSpace;
  min_offset = 0;
}

void YearWheel::grab(double fx, double fy) {
  if (md == 1) return;
  md = 1;
  prev_y = start_y = fy;
  start_x = fx;
  scroll = 0;
}

void YearWheel::step(double fx, double fy) {
  if (md == 1) {
    // A finger rising 10 px gives speed 20; the slowing below leaves 18, and offset moves by that.
    scroll_speed = (prev_y - fy) * 2;
    if ((offset <= min_offset && scroll_speed < 0) || (offset >= max_offset && scroll_speed > 0)) scroll_speed = 0;
    prev_y = fy;
    if (std::hypot(fx - start_x, fy - start_y) > 10) scroll = 1;
  }
  if (scroll_speed != 0) {
    const double s = sign(scroll_speed);
    const double next = scroll_speed - 2 * s;
    // A speed of 2 or less ends here without moving offset, so the motion cannot turn back.
    if (sign(next) != s) {
      scroll_speed = 0;
    } else {
      scroll_speed = next;
      offset += next;
      if (offset <= min_offset || offset >= max_offset) {
        offset = std::clamp(offset, min_offset, max_offset);
        scroll_speed = s;  // one more step and the motion ends
      }
    }
  }
  age = nearest_row(offset);
}

void YearWheel::release(double fy, double centre_y) {
  if (md == 0) return;
  md = 0;
  if (scroll == 1) {
    const double v = std::clamp(scroll_speed, -kFlingCap, kFlingCap);
    double t = std::trunc(v / 2);
    // A coast from speed 2t covers 2(t-1) + ... + 2 = t(t-1) px: v = 40 gives t = 20 and dist =
    // 380.
    double dist = (std::fabs(t) - 1) * std::fabs(t) * sign(t);
    if (nearest_row(offset + dist) == nearest_row(offset)) dist = t = 0;  // would not reach another row
    calc_spd(dist, t);
    return;
  }
  double s = fy - centre_y;
  // The tap's distance from the centre is rounded to whole rows: 130 px becomes 160, two rows.
  s = std::trunc((s + kSpace / 2 * sign(s)) / kSpace) * kSpace;
  double dist = 0, t = 0;
  // Finds the shortest coast reaching s: for 80 px it stops at t = 10 with dist = 90, and calc_spd
  // absorbs the excess.
  do {
    dist += 2 * t;
    t += sign(s);
  } while (std::fabs(dist) < std::fabs(s));
  calc_spd(dist, t);
  calc_spd(dist, t);
}

// d is how far the planned stop misses a row. The loop alters the coast a step at a time and keeps
// the smallest miss, which offset takes at once. From offset 1120 with dist 90 and time 10, d runs
// 10, -8, -24; -8 wins, so offset becomes 1128 and speed 18, which coasts 72 px to 1200, row 15.
void YearWheel::calc_spd(double dist, double time) {
  double d = std::fmod(offset + dist, kSpace);
  if (d > kSpace / 2) d -= kSpace;
  const double ds = sign(d);
  const double dir = time == 0 ? -1 : ds * sign(time);
  double best = kSpace, best_time = time;
  // Each round changes the coast by one unit of speed; |d| shrinks and then grows again, so
  // the loop ends within a few dozen rounds. The bound only guards against a broken value.
  for (int round = 0; round < 1000 && std::fabs(best) >= std::fabs(d) && best != 0; ++round) {
    best = d;
    best_time = time;
    if (dir > 0) {
      time -= ds;
      d -= 2 * time * dir;
    } else {
      d -= 2 * time * dir;
      time -= ds;
    }
  }
  offset -= best;
  scroll_speed = 2 * best_time;
}

std::optional<int> YearWheel::chosen_age() const {
  if (!at_rest()) return std::nullopt;
  if (first_choose == 1 && age == kBlankRow) return std::nullopt;
  // Rows past the blank one stand one lower than their age: row 15 is age 14.
  return first_choose == 1 && age > kBlankRow ? age - 1 : age;
}

std::string YearWheel::row_text(int r, int year) const {
  if (first_choose == 1 && r == kBlankRow) return "----";
  return std::to_string(year - r + (first_choose == 1 && r > kBlankRow ? 1 : 0));
}

}  // namespace services
