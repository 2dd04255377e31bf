#pragma once
#include <cstdint>

#include "runtime/gfx/Sprite.h"

namespace rt {

// Cuts a strip of frames row by row: each frame's opacity mask and the box round what is
// opaque in any frame. A picture read in bands is cut without ever being whole in memory.
class FrameCutter {
 public:
  FrameCutter(int image_width, int image_height, int frames);
  // Row y of the picture, image_width RGBA pixels; rows come in any order, each once.
  void add_row(int y, const std::uint8_t* rgba);
  FrameCut finish();

 private:
  int image_width_;
  FrameCut cut_;
  BoundingBox box_;
};

}  // namespace rt
