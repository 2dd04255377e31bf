/*
 * Builds per-frame opacity masks and one shared box from a strip's alpha bytes. The constructor
 * fixes the frame size, add_row fills in masks and widens the box, and finish moves the result
 * out, so it comes last and once.
 */
#include "runtime/gfx/FrameCutter.h"

#include <algorithm>

namespace rt {

FrameCutter::FrameCutter(int image_width, int image_height, int frames) : image_width_(image_width) {
  // A frame is at least one pixel wide, however many frames the list claims.
  cut_.frames = std::clamp(frames, 1, std::max(1, image_width));
  // The division drops leftover columns: 100 pixels in 3 frames gives 33 each, and the last column
  // is not read.
  cut_.width = std::max(1, image_width / cut_.frames);
  cut_.height = std::max(1, image_height);
  // Starts inside out, so the first opaque pixel sets all four sides.
  box_ = BoundingBox{cut_.width, cut_.height, -1, -1};
  cut_.masks.assign(cut_.frames, std::vector<bool>(static_cast<std::size_t>(cut_.width) * cut_.height, false));
}

void FrameCutter::add_row(int y, const std::uint8_t* rgba) {
  for (int f = 0; f < cut_.frames; ++f) {
    // For a zero-width picture, across is 0 and no pixel is read.
    const int x0 = f * cut_.width, across = std::min(cut_.width, image_width_ - x0);
    const std::uint8_t* alpha = rgba + static_cast<std::size_t>(x0) * 4 + 3;
    auto mask = cut_.masks[f].begin() + static_cast<std::ptrdiff_t>(y) * cut_.width;
    int first = -1, last = -1;
    for (int x = 0; x < across; ++x, alpha += 4) {
      if (*alpha == 0) continue;
      mask[x] = true;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    box_.left = std::min(box_.left, first);
    box_.right = std::max(box_.right, last);
    box_.top = std::min(box_.top, y);
    box_.bottom = std::max(box_.bottom, y);
  }
}

FrameCut FrameCutter::finish() {
  // A fully transparent picture still has a box: its whole frame.
  cut_.bbox = box_.empty() ? BoundingBox{0, 0, cut_.width - 1, cut_.height - 1} : box_;
  return std::move(cut_);
}

}  // namespace rt
