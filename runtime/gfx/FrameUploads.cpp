#include "runtime/gfx/FrameUploads.h"

#include <algorithm>
#include <cstring>

namespace rt {

FrameUploads::FrameUploads(std::weak_ptr<const int> context, Image strip, int frames, int frame_width)
    : context_(std::move(context)), strip_(std::move(strip)), frame_width_(std::max(1, frame_width)),
      textures_(static_cast<std::size_t>(std::max(1, frames))), left_(std::max(1, frames)) {}

TextureRef FrameUploads::frame(int f) {
  f = std::clamp(f, 0, static_cast<int>(textures_.size()) - 1);
  auto& tex = textures_[f];
  if (!tex) {
    const Image pixels = frame_pixels(f);
    tex = std::make_shared<Texture>(context_, pixels.width, pixels.height, pixels.rgba.data(),
                                    Texture::Wrap::repeat);
    if (--left_ == 0) strip_ = Image();
  }
  const float w = static_cast<float>(frame_width_ + 2);
  return {tex, 1 / w, 0, (frame_width_ + 1) / w, 1};
}

// The frame with one column of the strip on each side, wrapped round the strip's ends as a
// repeating texture of the whole strip would wrap.
Image FrameUploads::frame_pixels(int f) const {
  Image out(frame_width_ + 2, strip_.height);
  const int W = strip_.width;
  for (int c = 0; c < out.width; ++c) {
    const int x = ((f * frame_width_ + c - 1) % W + W) % W;
    for (int y = 0; y < out.height; ++y) std::memcpy(out.at(c, y), strip_.at(x, y), 4);
  }
  return out;
}

}  // namespace rt
