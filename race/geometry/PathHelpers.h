#pragma once
#include <array>
#include <vector>

#include "race/geometry/Path.h"

namespace race {

// Replaces the path's points by the given ones in order, each with speed 1; nothing when there
// is no path.
void path_points_refresh(Path* path, const std::vector<std::array<double, 2>>& points);
std::vector<std::array<double, 2>> path_points_to_array(const Path& path);
// [i, 0] for the first point i within the radius, [i, 1] when the midpoint of points i - 1 and i
// is within it first; [-1, 0] when nothing is.
std::array<int, 2> path_find_near_point(const Path& path, double x, double y, double radius);

}  // namespace race
