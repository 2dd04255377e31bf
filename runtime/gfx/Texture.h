#pragma once
#include <cstdint>
#include <memory>

#include "runtime/gfx/Image.h"

namespace rt {

// One GL texture. Pictures repeat outside 0..1 (terrain meshes rely on it); surfaces clamp.
class Texture {
 public:
  enum class Wrap { repeat, clamp };
  // rgba may be null for a texture that is rendered into.
  Texture(std::weak_ptr<const int> context, int width, int height, const std::uint8_t* rgba, Wrap wrap);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  unsigned id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Trades GL textures (and sizes) with other, both of the same context: holders of this
  // Texture then draw from other's storage.
  void swap(Texture& other) noexcept;

 private:
  std::weak_ptr<const int> context_;
  unsigned id_ = 0;
  int width_ = 0, height_ = 0;
};

// A texture with the part of it that one picture frame covers (u, v from the top left).
struct TextureRef {
  std::shared_ptr<Texture> texture;  // none: plain white
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

}  // namespace rt
