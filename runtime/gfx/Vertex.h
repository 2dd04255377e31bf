#pragma once
#include <cstdint>

namespace rt {

// The one vertex layout of every drawing, 20 bytes: the map files' mesh format.
struct Vertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};
static_assert(sizeof(Vertex) == 20, "meshes are stored as 20-byte vertices");

enum class Primitive { triangle_list, triangle_strip };

}  // namespace rt
