#pragma once
#include <span>

namespace race {

// Direction from (x1, y1) to (x2, y2) in degrees counterclockwise on screen (y grows
// downward), in [0, 360).
double point_direction(double x1, double y1, double x2, double y2);
// Whether (px, py) lies in the triangle abc; a point on an edge counts as inside.
bool point_in_triangle(double px, double py, double ax, double ay, double bx, double by, double cx,
                       double cy);

// The level tools' own tolerance: true when b - a > 0.001.
bool real_less(double a, double b);
// The 2D cross product ax * by - bx * ay.
double vektor_multi(double ax, double ay, double bx, double by);
// True when AB and CD properly cross: touching ends, corners and collinear overlaps do not count.
bool segments_intersect(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                        double dy);
// True when the segment crosses the polygon's edges (flat x, y list) an odd number of times.
bool ray_cast(double x1, double y1, double x2, double y2, std::span<const double> polygon);
// True when the dot product of AB and AC is not exactly 0.
bool isTriangle(double ax, double ay, double bx, double by, double cx, double cy);

}  // namespace race
