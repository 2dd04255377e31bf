/*
 * Turns piece-relative triangle corners into tinted map vertices, with the vector version handing
 * its work to the span version.
 */
#include "race/geometry/GroundMesh.h"

#include "race/map/MapValues.h"

namespace race {

MapVertex tinted_vertex(const BuilderPiece& piece, double x, double y, double u, double v) {
  return MapVertex{static_cast<float>(x),    static_cast<float>(y),   blend_red(piece.blend),
                   blend_green(piece.blend), blend_blue(piece.blend), 255,
                   static_cast<float>(u),    static_cast<float>(v)};
}

Mesh tr_tris_to_trisarr_buffer(const BuilderPiece& piece, std::span<const double> triangles,
                               double repeat_width) {
  Mesh mesh;
  // Six values make a triangle of three corners, and an incomplete triangle at the end is dropped:
  // 14 values give 6 corners.
  const std::size_t corners = triangles.size() / 6 * 3;
  mesh.reserve(corners);
  for (std::size_t i = 0; i < corners; ++i) {
    const double x = piece.x + triangles[2 * i], y = piece.y + triangles[2 * i + 1];
    // The width must not be zero. A piece at x 100 with a corner at 28 and a width of 64 gets u =
    // 128 / 64 = 2.
    mesh.push_back(tinted_vertex(piece, x, y, x / repeat_width, y / repeat_width));
  }
  return mesh;
}

Mesh tr_tris_to_trislist_buffer(const BuilderPiece& piece, const std::vector<double>& triangles,
                                double repeat_width) {
  return tr_tris_to_trisarr_buffer(piece, std::span<const double>(triangles), repeat_width);
}

}  // namespace race
