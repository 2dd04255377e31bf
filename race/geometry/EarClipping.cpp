/*
 * Triangulates an outline by walking a window of three neighbouring corners around it and cutting
 * off the middle one wherever is_ear() accepts it.
 */
#include "race/geometry/EarClipping.h"

#include "race/geometry/PolygonTests.h"

namespace race {
namespace {

double turn_at(double from, double to) {
  // Brings the difference into -180 up to but not including 180, so 350 to 10 is a turn of 20, not
  // -340.
  double t = to - from;
  while (t >= 180.0) t -= 360.0;
  while (t < -180.0) t += 360.0;
  return t;
}

bool is_ear(const std::vector<double>& o, std::size_t a, std::size_t b, std::size_t c) {
  const double ax = o[2 * a], ay = o[2 * a + 1], bx = o[2 * b], by = o[2 * b + 1], cx = o[2 * c],
               cy = o[2 * c + 1];
  if (turn_at(point_direction(ax, ay, bx, by), point_direction(ax, ay, cx, cy)) > 0) return false;
  const std::size_t n = o.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    if (i == a || i == b || i == c) continue;
    if (point_in_triangle(o[2 * i], o[2 * i + 1], ax, ay, bx, by, cx, cy)) return false;
  }
  return true;
}

}  // namespace

void tr_point_to_tris(std::vector<double>& outline, std::vector<double>& triangles) {
  // Drops a trailing x that has no y: 9 values become 8.
  outline.resize(outline.size() / 2 * 2);
  std::size_t p = 0;
  std::size_t tried = 0;
  while (outline.size() / 2 > 2) {
    const std::size_t n = outline.size() / 2;
    const std::size_t a = p % n, b = (p + 1) % n, c = (p + 2) % n;
    if (is_ear(outline, a, b, c)) {
      for (std::size_t k : {a, b, c}) {
        triangles.push_back(outline[2 * k]);
        triangles.push_back(outline[2 * k + 1]);
      }
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(2 * b),
                    outline.begin() + static_cast<std::ptrdiff_t>(2 * b + 2));
      p %= (n - 1);  // the same position of the shortened outline
      tried = 0;
      continue;
    }
    // Counts failures since the last cut. A whole lap without an ear means that no later lap could
    // find one, and without this stop the loop would never end.
    if (++tried >= n) break;
    p = (p + 1) % n;
  }
}

}  // namespace race
