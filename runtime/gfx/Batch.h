#pragma once
#include <memory>
#include <vector>

#include "runtime/gfx/Vertex.h"

namespace rt {

// Triangles collected on the CPU and sent in one draw call when the drawing state changes.
class Batch {
 public:
  explicit Batch(std::weak_ptr<const int> context);
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  Vertex* grow(std::size_t vertices);
  bool empty() const { return vertices_.empty(); }
  std::size_t size() const { return vertices_.size(); }
  // Draws what was collected with the GL state bound now, then starts afresh.
  void submit();
  std::uint64_t draw_calls() const { return draw_calls_; }

 private:
  std::weak_ptr<const int> context_;
  unsigned vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  std::uint64_t draw_calls_ = 0;
};

}  // namespace rt
