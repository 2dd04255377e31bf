#pragma once
#include <memory>
#include <optional>

#include "runtime/gfx/Image.h"
#include "runtime/gfx/Texture.h"

namespace rt {

// Small pictures share big textures, so drawing many different sprites in a row stays one
// draw call. A page lives while a sprite on it does; space of deleted sprites is not reused
// until their whole page goes.
class TextureAtlas {
 public:
  static constexpr int kPage = 2048;
  static constexpr int kLargest = 512;  // bigger pictures get textures of their own

  explicit TextureAtlas(std::weak_ptr<const int> context) : context_(std::move(context)) {}

  struct Place {
    std::shared_ptr<Texture> page;
    int x = 0, y = 0;  // of the picture's top-left pixel in the page
  };
  // Uploads image into a page; none when it is too big to share.
  std::optional<Place> add(const Image& image);

 private:
  std::weak_ptr<const int> context_;
  std::shared_ptr<Texture> page_;  // the page being filled
  int x_ = 0, y_ = 0, shelf_ = 0;  // where the next picture goes, and the shelf's height
};

}  // namespace rt
