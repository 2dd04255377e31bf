/*
 * Packs small pictures into shared page textures. add() looks for a free cell with lowest_spot(),
 * opens a new page when none has room, marks the cell used with take() and uploads the pixels. The
 * atlas holds pages only weakly: the returned Place owns the texture, and a page whose last owner
 * has gone is dropped at the next add() that gets past the size check.
 */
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
  const int w = image.width + 2 * kGap, h = image.height + 2 * kGap;
  if (image.empty() || image.width > kLargest || image.height > kLargest || w > page_width_ || h > page_height_)
    return std::nullopt;
  std::erase_if(pages_, [](const Page& p) { return p.texture.expired(); });
  Page* page = nullptr;
  std::optional<Spot> spot;
  // Runs from newest to oldest and stops at the first fit, so spot always belongs to the page
  // chosen.
  for (auto p = pages_.rbegin(); p != pages_.rend() && !page; ++p)
    if ((spot = lowest_spot(*p, w, h))) page = &*p;
  std::shared_ptr<Texture> texture = page ? page->texture.lock() : nullptr;
  if (!page) {
    texture = std::make_shared<Texture>(context_, page_width_, page_height_, nullptr, Texture::Wrap::clamp);
    pages_.push_back(Page{texture, {Span{0, 0, page_width_}}});
    page = &pages_.back();
    // The size check above guarantees that the cell fits an empty page, so spot has a value for
    // take().
    spot = lowest_spot(*page, w, h);
  }
  take(*page, *spot, w, h);
  // The border is uploaded with the picture because a new page's storage starts undefined.
  Image padded(w, h);
  for (int row = 0; row < image.height; ++row)
    std::memcpy(padded.at(kGap, row + kGap), image.at(0, row), static_cast<std::size_t>(image.width) * 4);
  const auto& g = gl::api();
  g.BindTexture(GL_TEXTURE_2D, texture->id());
  g.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  g.TexSubImage2D(GL_TEXTURE_2D, 0, spot->x, spot->y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, padded.rgba.data());
  return Place{std::move(texture), spot->x + kGap, spot->y + kGap};
}

std::optional<TextureAtlas::Spot> TextureAtlas::lowest_spot(const Page& page, int w, int h) const {
  std::optional<Spot> best;
  const auto& sky = page.skyline;
  for (std::size_t i = 0; i < sky.size(); ++i) {
    const int x = sky[i].x;
    if (x + w > page_width_) break;
    int y = 0;
    // A cell rests on the highest span beneath it, so y is the maximum over every span it touches.
    for (std::size_t j = i; j < sky.size() && sky[j].x < x + w; ++j) y = std::max(y, sky[j].y);
    if (y + h <= page_height_ && (!best || y + h < best->y + h)) best = Spot{i, x, y};
  }
  return best;
}

// The cell's top edge becomes the skyline over its width; spans it covers shrink or go, and
// neighbours of one height become one span.
void TextureAtlas::take(Page& page, const Spot& spot, int w, int h) {
  auto& sky = page.skyline;
  const int right = spot.x + w;
  std::size_t j = spot.span;
  while (j < sky.size() && sky[j].x + sky[j].span <= right) ++j;
  // A span covered only in part keeps its right end: a 32x22 cell at the left of an empty
  // 1024-wide page leaves {32, 0, 992}, and {0, 22, 32} goes in before it.
  if (j < sky.size() && sky[j].x < right) {
    sky[j].span -= right - sky[j].x;
    sky[j].x = right;
  }
  sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(spot.span), sky.begin() + static_cast<std::ptrdiff_t>(j));
  sky.insert(sky.begin() + static_cast<std::ptrdiff_t>(spot.span), Span{spot.x, spot.y + h, w});
  for (std::size_t k = 0; k + 1 < sky.size();) {
    if (sky[k].y == sky[k + 1].y) {
      sky[k].span += sky[k + 1].span;
      sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    } else {
      ++k;
    }
  }
}

}  // namespace rt
