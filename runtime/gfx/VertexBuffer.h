#pragma once
#include <cstddef>
#include <memory>
#include <span>

#include "runtime/gfx/Vertex.h"

namespace rt {

// A frozen mesh on the GPU, made once from raw 20-byte vertices and drawn many times.
class VertexBuffer {
 public:
  VertexBuffer() = default;
  // Bytes past the last whole vertex are ignored.
  VertexBuffer(std::weak_ptr<const int> context, std::span<const std::byte> bytes);
  ~VertexBuffer();
  VertexBuffer(VertexBuffer&& other) noexcept;
  VertexBuffer& operator=(VertexBuffer&& other) noexcept;
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  bool valid() const { return vao_ != 0; }
  int vertex_count() const { return count_; }
  unsigned vertex_array() const { return vao_; }
  void reset();

 private:
  std::weak_ptr<const int> context_;
  unsigned vbo_ = 0, vao_ = 0;
  int count_ = 0;
};

// Points the vertex array bound now at buffer in the 20-byte layout (attributes 0, 1, 2).
void describe_vertex_layout();

}  // namespace rt
