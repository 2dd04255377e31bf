#pragma once
#include <vector>

namespace race {

// Cuts a clockwise (on screen) outline, a flat x, y list, into triangles by ear clipping.
// Appends each ear's corners (the corner before, the ear, the corner after) to triangles and
// removes the cut corners from outline. Corners that can no longer be cut stay in outline.
void tr_point_to_tris(std::vector<double>& outline, std::vector<double>& triangles);

}  // namespace race
