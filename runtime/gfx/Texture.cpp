/*
 * Creates a GL texture with its storage, linear filtering and wrap mode, and deletes it only while
 * its context lives.
 */
#include "runtime/gfx/Texture.h"

#include <utility>

#include "runtime/gfx/Gl.h"

namespace rt {

Texture::Texture(std::weak_ptr<const int> context, int width, int height, const std::uint8_t* rgba, Wrap wrap)
    : context_(std::move(context)), width_(width), height_(height) {
  const auto& g = gl::api();
  GLuint id = 0;
  g.GenTextures(1, &id);
  id_ = id;
  g.BindTexture(GL_TEXTURE_2D, id);
  GLint mode = wrap == Wrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  g.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  g.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// context_ is not exchanged, so each object keeps watching its own token; that is why both must
// share a context.
void Texture::swap(Texture& other) noexcept {
  std::swap(id_, other.id_);
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
}

Texture::~Texture() {
  // Once the token has expired the GL context is gone, so no GL call may be made.
  if (context_.expired() || id_ == 0) return;
  GLuint id = id_;
  gl::api().DeleteTextures(1, &id);
}

}  // namespace rt
