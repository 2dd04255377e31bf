/*
 * Converts vertices to the bytes of a map file's blob and back, through integer bit patterns and
 * shifts, so the result does not depend on the host's byte order. append_vertex and
 * decode_vertices must keep the same field order and offsets.
 */
#include "race/map/MapVertex.h"

#include <bit>

namespace race {
namespace {

void put_float(std::vector<std::uint8_t>& out, float f) {
  const auto bits = std::bit_cast<std::uint32_t>(f);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

float get_float(const std::uint8_t* p) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | p[i];
  return std::bit_cast<float>(bits);
}

}  // namespace

void append_vertex(std::vector<std::uint8_t>& out, const MapVertex& vertex) {
  put_float(out, vertex.x);
  put_float(out, vertex.y);
  out.push_back(vertex.r);
  out.push_back(vertex.g);
  out.push_back(vertex.b);
  out.push_back(vertex.a);
  put_float(out, vertex.u);
  put_float(out, vertex.v);
}

Mesh decode_vertices(std::span<const std::uint8_t> bytes) {
  Mesh mesh;
  mesh.reserve(bytes.size() / kVertexBytes);
  // With 45 bytes, at takes 0 and 20; 40 + 20 is past the end, so 5 bytes stay unread.
  for (std::size_t at = 0; at + kVertexBytes <= bytes.size(); at += kVertexBytes) {
    const std::uint8_t* p = bytes.data() + at;
    mesh.push_back(
        {get_float(p), get_float(p + 4), p[8], p[9], p[10], p[11], get_float(p + 12), get_float(p + 16)});
  }
  return mesh;
}

}  // namespace race
