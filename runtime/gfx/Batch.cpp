#include "runtime/gfx/Batch.h"

#include "runtime/gfx/Gl.h"
#include "runtime/gfx/VertexBuffer.h"

namespace rt {

Batch::Batch(std::weak_ptr<const int> context) : context_(std::move(context)) {
  const auto& g = gl::api();
  GLuint vao = 0, vbo = 0;
  g.GenVertexArrays(1, &vao);
  g.GenBuffers(1, &vbo);
  g.BindVertexArray(vao);
  g.BindBuffer(GL_ARRAY_BUFFER, vbo);
  describe_vertex_layout();
  g.BindVertexArray(0);
  vao_ = vao;
  vbo_ = vbo;
  // The vertices grow to the largest batch drawn (a few thousand), not to a guess made up front.
}

Batch::~Batch() {
  if (context_.expired()) return;
  const auto& g = gl::api();
  GLuint vao = vao_, vbo = vbo_;
  g.DeleteVertexArrays(1, &vao);
  g.DeleteBuffers(1, &vbo);
}

Vertex* Batch::grow(std::size_t n) {
  std::size_t at = vertices_.size();
  vertices_.resize(at + n);
  return vertices_.data() + at;
}

void Batch::submit() {
  if (vertices_.empty()) return;
  const auto& g = gl::api();
  g.BindVertexArray(vao_);
  g.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
  // A fresh store each time lets the driver keep drawing from the old one meanwhile. It is
  // sized to this call's vertices: a driver that renders later (a software one) holds every
  // store of the frame until it is shown, so a store sized to the largest batch ever, made
  // for each of a frame's draw calls, adds up to megabytes.
  g.BufferData(GL_ARRAY_BUFFER, bytes, vertices_.data(), GL_STREAM_DRAW);
  g.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  g.BindVertexArray(0);
  vertices_.clear();
  ++draw_calls_;
}

}  // namespace rt
