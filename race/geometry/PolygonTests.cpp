/*
 * Stateless plane geometry in which the sign of a cross product tells on which side of a line a
 * point lies. The triangle test compares those signs with exact zero, while the segment test goes
 * through the tolerance of real_less, and ray_cast inherits that tolerance by counting segment
 * crossings.
 */
#include "race/geometry/PolygonTests.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace race {

double point_direction(double x1, double y1, double x2, double y2) {
  // y1 - y2 turns the downward y axis round: from (0, 0) to (0, -5) this is atan2(5, 0), which is
  // 90 degrees.
  double d = std::atan2(y1 - y2, x2 - x1) * 180.0 / std::numbers::pi;
  if (d < 0) d += 360.0;
  // A tiny negative angle plus 360 can round to exactly 360, which must come back as 0.
  return d >= 360.0 ? d - 360.0 : d;
}

bool point_in_triangle(double px, double py, double ax, double ay, double bx, double by, double cx,
                       double cy) {
  // The box keeps a flat (zero-area) triangle from claiming every point of its line.
  if (px < std::min({ax, bx, cx}) || px > std::max({ax, bx, cx}) || py < std::min({ay, by, cy}) ||
      py > std::max({ay, by, cy}))
    return false;
  const double d1 = vektor_multi(bx - ax, by - ay, px - ax, py - ay);
  const double d2 = vektor_multi(cx - bx, cy - by, px - bx, py - by);
  const double d3 = vektor_multi(ax - cx, ay - cy, px - cx, py - cy);
  const bool has_negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool has_positive = d1 > 0 || d2 > 0 || d3 > 0;
  // Either winding works, as only mixed signs mean outside; a zero, for a point on an edge line,
  // fits both.
  return !(has_negative && has_positive);
}

bool real_less(double a, double b) { return b - a > 0.001; }

double vektor_multi(double ax, double ay, double bx, double by) { return ax * by - bx * ay; }

bool segments_intersect(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                        double dy) {
  const double ab_against_cd =
      vektor_multi(dx - cx, dy - cy, ax - cx, ay - cy) * vektor_multi(dx - cx, dy - cy, bx - cx, by - cy);
  const double cd_against_ab =
      vektor_multi(bx - ax, by - ay, cx - ax, cy - ay) * vektor_multi(bx - ax, by - ay, dx - ax, dy - ay);
  return real_less(ab_against_cd, 0) && real_less(cd_against_ab, 0);
}

bool ray_cast(double x1, double y1, double x2, double y2, std::span<const double> polygon) {
  const std::size_t n = polygon.size() / 2;
  std::size_t crossings = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The last corner joins the first, so the list need not repeat it; an empty list gives no
    // crossings and false.
    const std::size_t j = (i + 1) % n;
    if (segments_intersect(x1, y1, x2, y2, polygon[2 * i], polygon[2 * i + 1], polygon[2 * j],
                           polygon[2 * j + 1]))
      ++crossings;
  }
  return crossings % 2 == 1;
}

bool isTriangle(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cx - ax) + (by - ay) * (cy - ay) != 0.0;
}

}  // namespace race
