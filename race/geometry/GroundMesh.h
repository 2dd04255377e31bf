#pragma once
#include <span>
#include <vector>

#include "race/geometry/BuilderPiece.h"
#include "race/map/MapVertex.h"

namespace race {

// A ground mesh (triangle list) from triangles relative to the piece: each corner at the piece's
// position plus the corner, in the piece's tint, with texture coordinates (x / W, y / W) of the
// absolute position so that the texture tiles the ground in map coordinates.
Mesh tr_tris_to_trislist_buffer(const BuilderPiece& piece, const std::vector<double>& triangles,
                                double repeat_width);
Mesh tr_tris_to_trisarr_buffer(const BuilderPiece& piece, std::span<const double> triangles,
                               double repeat_width);

// A vertex in the piece's tint, fully opaque.
MapVertex tinted_vertex(const BuilderPiece& piece, double x, double y, double u, double v);

}  // namespace race
