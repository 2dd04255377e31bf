#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "runtime/gfx/Image.h"
#include "runtime/gfx/Texture.h"

namespace rt {

// Small pictures share big textures, so drawing many different sprites in a row stays one
// draw call. A page lives while a sprite on it does; space of deleted sprites is not reused
// until their whole page goes.
//
// Pictures are packed bottom-left against a page's skyline (the lowest free edge across its
// width), which fills the gaps that pictures of mixed sizes leave. Pages have one small fixed
// size and never grow: a grown page needs its old texture and the taller copy alive at once,
// and on a software renderer both are the game's own memory, at the moment a screen's new
// pictures come in (its busiest). A page of half a MiB wastes little at its free end; pictures
// taller than it get textures of their own. A picture goes on the newest page with room for
// it, so one screen's pictures keep to few pages (fewer draw calls), and else on an older one.
class TextureAtlas {
 public:
  static constexpr int kPageWidth = 1024;
  static constexpr int kPageHeight = 128;
  // Pictures bigger than this are read into textures of their own a band at a time.
  static constexpr int kLargest = 512;

  explicit TextureAtlas(std::weak_ptr<const int> context, int page_width = kPageWidth,
                        int page_height = kPageHeight)
      : context_(std::move(context)), page_width_(page_width), page_height_(page_height) {}

  struct Place {
    std::shared_ptr<Texture> page;
    int x = 0, y = 0;  // of the picture's top-left pixel in the page
  };
  // Uploads image into a page; none when it is bigger than a page.
  std::optional<Place> add(const Image& image);

 private:
  // A stretch of the skyline: from x, span pixels wide, everything above y taken.
  struct Span {
    int x = 0, y = 0, span = 0;
  };
  struct Spot {
    std::size_t span = 0;
    int x = 0, y = 0;
  };
  struct Page {
    std::weak_ptr<Texture> texture;
    std::vector<Span> skyline;  // left to right, covering the page's width
  };
  // The free place for a w x h cell that reaches down the least; none when it fits nowhere.
  std::optional<Spot> lowest_spot(const Page& page, int w, int h) const;
  static void take(Page& page, const Spot& spot, int w, int h);
  std::weak_ptr<const int> context_;
  int page_width_, page_height_;
  std::vector<Page> pages_;  // oldest first
};

}  // namespace rt
