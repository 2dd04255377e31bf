#include "runtime/gfx/TextureAtlas.h"

#include <cstring>

#include "runtime/gfx/Gl.h"

namespace rt {

namespace {
// Transparent pixels around each picture keep smooth sampling from reaching a neighbour.
constexpr int kGap = 1;
}  // namespace

std::optional<TextureAtlas::Place> TextureAtlas::add(const Image& image) {
  if (image.empty() || image.width > kLargest || image.height > kLargest) return std::nullopt;
  const int w = image.width + 2 * kGap, h = image.height + 2 * kGap;
  if (page_ && x_ + w > kPage) {
    x_ = 0;
    y_ += shelf_;
    shelf_ = 0;
  }
  if (!page_ || y_ + h > kPage) {
    page_ = std::make_shared<Texture>(context_, kPage, kPage, nullptr, Texture::Wrap::clamp);
    x_ = y_ = shelf_ = 0;
  }
  Image padded(w, h);
  for (int row = 0; row < image.height; ++row)
    std::memcpy(padded.at(kGap, row + kGap), image.at(0, row), static_cast<std::size_t>(image.width) * 4);
  const auto& g = gl::api();
  g.BindTexture(GL_TEXTURE_2D, page_->id());
  g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  g.TexSubImage2D(GL_TEXTURE_2D, 0, x_, y_, w, h, GL_RGBA, GL_UNSIGNED_BYTE, padded.rgba.data());
  Place place{page_, x_ + kGap, y_ + kGap};
  x_ += w;
  shelf_ = std::max(shelf_, h);
  return place;
}

}  // namespace rt
