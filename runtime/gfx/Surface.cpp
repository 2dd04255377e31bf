/*
 * Pairs a clamped texture with a framebuffer that renders into it, so a finished drawing can be
 * sampled like a picture. A non-zero fbo_ marks a usable surface: a bad size, an incomplete
 * framebuffer, reset() and being moved from all leave it zero with no texture.
 */
#include "runtime/gfx/Surface.h"

#include <utility>

#include "runtime/gfx/Gl.h"

namespace rt {

Surface::Surface(std::weak_ptr<const int> context, int width, int height) : context_(std::move(context)) {
  if (width <= 0 || height <= 0) return;
  const auto& g = gl::api();
  texture_ = std::make_shared<Texture>(context_, width, height, nullptr, Texture::Wrap::clamp);
  GLuint fbo = 0;
  g.GenFramebuffers(1, &fbo);
  g.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  g.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
  if (g.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    g.DeleteFramebuffers(1, &fbo);
    texture_.reset();
    return;
  }
  fbo_ = fbo;
  // The new storage has undefined contents, so it is cleared to transparent; this relies on the
  // framebuffer still being bound, and it stays bound on return.
  g.ClearColor(0, 0, 0, 0);
  g.Clear(GL_COLOR_BUFFER_BIT);
}

Surface::~Surface() { reset(); }

void Surface::reset() {
  if (fbo_ && !context_.expired()) {
    GLuint fbo = fbo_;
    gl::api().DeleteFramebuffers(1, &fbo);
  }
  fbo_ = 0;
  texture_.reset();
}

Surface::Surface(Surface&& other) noexcept
    : context_(std::move(other.context_)),
      texture_(std::move(other.texture_)),
      fbo_(std::exchange(other.fbo_, 0)) {}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    reset();
    context_ = std::move(other.context_);
    texture_ = std::move(other.texture_);
    fbo_ = std::exchange(other.fbo_, 0);
  }
  return *this;
}

}  // namespace rt
