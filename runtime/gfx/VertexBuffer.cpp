/*
 * Uploads raw vertices once into a GL buffer and records their layout in a vertex array, so
 * drawing needs only that array and the count. The constructor sets the members last, and with
 * less than one whole vertex it makes no GL objects and stays invalid. Moves hand over the GL
 * names and zero the source, so each object is deleted once.
 */
#include "runtime/gfx/VertexBuffer.h"

#include <cstddef>
#include <utility>

#include "runtime/gfx/Gl.h"

namespace rt {

void describe_vertex_layout() {
  const auto& g = gl::api();
  g.EnableVertexAttribArray(0);
  g.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
  g.EnableVertexAttribArray(1);
  g.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  g.EnableVertexAttribArray(2);
  g.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
}

VertexBuffer::VertexBuffer(std::weak_ptr<const int> context, std::span<const std::byte> bytes)
    : context_(std::move(context)) {
  // Integer division drops a partial vertex: 50 bytes give 2 vertices, and 40 bytes are uploaded.
  const std::size_t count = bytes.size() / sizeof(Vertex);
  if (count == 0) return;
  const auto& g = gl::api();
  GLuint vao = 0, vbo = 0;
  g.GenVertexArrays(1, &vao);
  g.GenBuffers(1, &vbo);
  g.BindVertexArray(vao);
  // The buffer must be bound before describe_vertex_layout(), because each attribute pointer
  // captures the buffer bound at that moment.
  g.BindBuffer(GL_ARRAY_BUFFER, vbo);
  g.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vertex)), bytes.data(),
               GL_STATIC_DRAW);
  describe_vertex_layout();
  g.BindVertexArray(0);
  vao_ = vao;
  vbo_ = vbo;
  count_ = static_cast<int>(count);
}

VertexBuffer::~VertexBuffer() { reset(); }

void VertexBuffer::reset() {
  if (vao_ && !context_.expired()) {
    const auto& g = gl::api();
    GLuint vao = vao_, vbo = vbo_;
    g.DeleteVertexArrays(1, &vao);
    g.DeleteBuffers(1, &vbo);
  }
  vao_ = vbo_ = 0;
  count_ = 0;
}

VertexBuffer::VertexBuffer(VertexBuffer&& o) noexcept
    : context_(std::move(o.context_)),
      vbo_(std::exchange(o.vbo_, 0)),
      vao_(std::exchange(o.vao_, 0)),
      count_(std::exchange(o.count_, 0)) {}

VertexBuffer& VertexBuffer::operator=(VertexBuffer&& o) noexcept {
  if (this != &o) {
    reset();
    context_ = std::move(o.context_);
    vbo_ = std::exchange(o.vbo_, 0);
    vao_ = std::exchange(o.vao_, 0);
    count_ = std::exchange(o.count_, 0);
  }
  return *this;
}

}  // namespace rt
