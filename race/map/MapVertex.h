#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace race {

// One vertex of a terrain mesh in the layout the map file stores and the renderer draws:
// x, y, colour (r, g, b, a bytes), u, v — 20 bytes, floats little-endian.
struct MapVertex {
  float x = 0, y = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
  bool operator==(const MapVertex&) const = default;
};
inline constexpr std::size_t kVertexBytes = 20;

// A mesh as built by the level tools and read back from a map file.
using Mesh = std::vector<MapVertex>;

void append_vertex(std::vector<std::uint8_t>& out, const MapVertex& vertex);
// Decodes bytes.size() / 20 whole vertices; a trailing partial vertex is not read.
Mesh decode_vertices(std::span<const std::uint8_t> bytes);

}  // namespace race
