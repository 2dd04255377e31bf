/*
 * Measures a polyline and finds points on it by using up the wanted distance segment by segment.
 */
#include "race/geometry/Path.h"

#include <cmath>

namespace race {

double Path::length() const {
  double total = 0;
  for (std::size_t i = 1; i < points_.size(); ++i)
    total += std::hypot(points_[i].x - points_[i - 1].x, points_[i].y - points_[i - 1].y);
  return total;
}

Path::Point Path::at(double t) const {
  if (points_.empty()) return {};
  if (t <= 0 || points_.size() == 1) return points_.front();
  double remaining = t * length();
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const Point& a = points_[i - 1];
    const Point& b = points_[i];
    const double seg = std::hypot(b.x - a.x, b.y - a.y);
    // The seg > 0 test avoids dividing by zero on repeated points. For x = 0, 100, 300 and t =
    // 0.5, 150 is wanted, 50 remains in the second segment, and f = 0.25 gives x = 150.
    if (remaining <= seg && seg > 0) {
      const double f = remaining / seg;
      return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.speed + (b.speed - a.speed) * f};
    }
    remaining -= seg;
  }
  return points_.back();
}

}  // namespace race
