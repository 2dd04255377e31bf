/*
 * Converts between paths and plain point lists, dropping the speeds on the way out, and searches a
 * path for a nearby point or segment middle.
 */
#include "race/geometry/PathHelpers.h"

#include <cmath>

namespace race {

void path_points_refresh(Path* path, const std::vector<std::array<double, 2>>& points) {
  if (path == nullptr) return;
  path->clear();
  for (const auto& p : points) path->add_point(p[0], p[1], 1);
}

std::vector<std::array<double, 2>> path_points_to_array(const Path& path) {
  std::vector<std::array<double, 2>> out;
  out.reserve(path.size());
  for (const auto& p : path.points()) out.push_back({p.x, p.y});
  return out;
}

std::array<int, 2> path_find_near_point(const Path& path, double x, double y, double radius) {
  const auto& pts = path.points();
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // A point is tested before the midpoint leading to it, so it wins when both are in reach. With
    // points at x 0 and 100 and radius 10, x = 50 gives {1, 1}.
    if (std::hypot(pts[i].x - x, pts[i].y - y) <= radius) return {static_cast<int>(i), 0};
    if (i > 0) {
      const double mx = (pts[i - 1].x + pts[i].x) / 2, my = (pts[i - 1].y + pts[i].y) / 2;
      if (std::hypot(mx - x, my - y) <= radius) return {static_cast<int>(i), 1};
    }
  }
  return {-1, 0};
}

}  // namespace race
