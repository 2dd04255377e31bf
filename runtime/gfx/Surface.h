#pragma once
#include <memory>

#include "runtime/gfx/Texture.h"

namespace rt {

// A picture that can be drawn into (a framebuffer object) and drawn like a sprite. The game
// owns the surfaces it creates; the renderer owns the frame surface.
class Surface {
 public:
  Surface() = default;
  Surface(std::weak_ptr<const int> context, int width, int height);
  ~Surface();
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  bool valid() const { return fbo_ != 0; }
  explicit operator bool() const { return valid(); }
  int width() const { return texture_ ? texture_->width() : 0; }
  int height() const { return texture_ ? texture_->height() : 0; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  unsigned framebuffer() const { return fbo_; }
  TextureRef ref() const { return {texture_, 0, 0, 1, 1}; }
  void reset();

 private:
  std::weak_ptr<const int> context_;
  std::shared_ptr<Texture> texture_;
  unsigned fbo_ = 0;
};

}  // namespace rt
