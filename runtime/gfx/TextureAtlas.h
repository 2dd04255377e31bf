#pragma once
#include <functional>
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
// Pictures are packed bottom-left against the page's skyline (the lowest free edge across
// its width), which fills the gaps that pictures of mixed sizes leave.
// A page is kPage wide and starts kFirstHeight tall; it doubles in place (the same Texture,
// its pictures copied over) until kPage tall, so a screen with a few text images holds a
// megabyte, not a full page's 16. A picture's texture coordinates follow the page's size at
// each draw; before a page grows, before_grow is called so that drawing batched with the old
// size is sent first.
class TextureAtlas {
 public:
  static constexpr int kPage = 2048;
  static constexpr int kFirstHeight = 128;
  static constexpr int kLargest = 512;  // bigger pictures get textures of their own

  explicit TextureAtlas(std::weak_ptr<const int> context) : context_(std::move(context)) {}

  struct Place {
    std::shared_ptr<Texture> page;
    int x = 0, y = 0;  // of the picture's top-left pixel in the page
  };
  // Uploads image into a page; none when it is too big to share.
  std::optional<Place> add(const Image& image);
  void set_before_grow(std::function<void()> hook) { before_grow_ = std::move(hook); }

 private:
  // A stretch of the skyline: from x, span pixels wide, everything above y taken.
  struct Span {
    int x = 0, y = 0, span = 0;
  };
  struct Spot {
    std::size_t span = 0;
    int x = 0, y = 0;
  };
  // The free place for a w x h cell that reaches down the least; none when wider than the
  // page.
  std::optional<Spot> lowest_spot(int w, int h) const;
  void take(const Spot& spot, int w, int h);
  void new_page(int h);
  void grow(int height);
  int top() const;  // the rows used so far
  std::weak_ptr<const int> context_;
  std::function<void()> before_grow_;
  std::shared_ptr<Texture> page_;  // the page being filled
  std::vector<Span> skyline_;      // of page_, left to right, covering its width
};

}  // namespace rt
