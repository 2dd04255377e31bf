#include "runtime/gfx/TextureAtlas.h"

#include <algorithm>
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
  std::optional<Spot> spot = page_ ? lowest_spot(w, h) : std::nullopt;
  if (spot && spot->y + h > page_->height() && spot->y + h <= kPage) {
    int height = page_->height();
    while (height < spot->y + h) height *= 2;
    grow(std::min(height, kPage));
  }
  if (!spot || spot->y + h > page_->height()) {
    new_page(h);
    spot = lowest_spot(w, h);
  }
  take(*spot, w, h);
  Image padded(w, h);
  for (int row = 0; row < image.height; ++row)
    std::memcpy(padded.at(kGap, row + kGap), image.at(0, row), static_cast<std::size_t>(image.width) * 4);
  const auto& g = gl::api();
  g.BindTexture(GL_TEXTURE_2D, page_->id());
  g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  g.TexSubImage2D(GL_TEXTURE_2D, 0, spot->x, spot->y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, padded.rgba.data());
  return Place{page_, spot->x + kGap, spot->y + kGap};
}

std::optional<TextureAtlas::Spot> TextureAtlas::lowest_spot(int w, int h) const {
  std::optional<Spot> best;
  for (std::size_t i = 0; i < skyline_.size(); ++i) {
    const int x = skyline_[i].x;
    if (x + w > kPage) break;
    int y = 0;
    for (std::size_t j = i; j < skyline_.size() && skyline_[j].x < x + w; ++j) y = std::max(y, skyline_[j].y);
    if (!best || y + h < best->y + h) best = Spot{i, x, y};
  }
  return best;
}

// The cell's top edge becomes the skyline over its width; spans it covers shrink or go, and
// neighbours of one height become one span.
void TextureAtlas::take(const Spot& spot, int w, int h) {
  const int right = spot.x + w;
  std::size_t j = spot.span;
  while (j < skyline_.size() && skyline_[j].x + skyline_[j].span <= right) ++j;
  if (j < skyline_.size() && skyline_[j].x < right) {
    skyline_[j].span -= right - skyline_[j].x;
    skyline_[j].x = right;
  }
  skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(spot.span),
                 skyline_.begin() + static_cast<std::ptrdiff_t>(j));
  skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(spot.span), Span{spot.x, spot.y + h, w});
  for (std::size_t k = 0; k + 1 < skyline_.size();) {
    if (skyline_[k].y == skyline_[k + 1].y) {
      skyline_[k].span += skyline_[k + 1].span;
      skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    } else {
      ++k;
    }
  }
}

void TextureAtlas::new_page(int h) {
  int height = kFirstHeight;
  while (height < h) height *= 2;
  page_ = std::make_shared<Texture>(context_, kPage, height, nullptr, Texture::Wrap::clamp);
  skyline_.assign(1, Span{0, 0, kPage});
}

int TextureAtlas::top() const {
  int y = 0;
  for (const Span& s : skyline_) y = std::max(y, s.y);
  return y;
}

// The pictures already on the page are copied on the GPU into a taller texture, which the
// page then takes over: every sprite holding the page sees the new one.
void TextureAtlas::grow(int height) {
  if (before_grow_) before_grow_();
  Texture taller(context_, kPage, height, nullptr, Texture::Wrap::clamp);
  const auto& g = gl::api();
  GLint read_binding = 0;
  g.GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_binding);
  GLuint fbo = 0;
  g.GenFramebuffers(1, &fbo);
  g.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  g.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page_->id(), 0);
  g.BindTexture(GL_TEXTURE_2D, taller.id());
  g.CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kPage, top());
  g.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_binding));
  g.DeleteFramebuffers(1, &fbo);
  page_->swap(taller);
}

}  // namespace rt
