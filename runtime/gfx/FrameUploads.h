#pragma once
#include <memory>
#include <vector>

#include "runtime/gfx/Image.h"
#include "runtime/gfx/Texture.h"

namespace rt {

// A strip of frames whose frames get textures one at a time, as each is first drawn: a long
// animation (the splash) shows its first frame without waiting for the whole strip to reach
// the GL driver. Each frame's texture holds the strip's column on either side of the frame
// too, so filtering at its edges reads what it would read in the whole strip. The strip's
// pixels go once every frame has its texture.
class FrameUploads {
 public:
  FrameUploads(std::weak_ptr<const int> context, Image strip, int frames, int frame_width);

  TextureRef frame(int f);

 private:
  Image frame_pixels(int f) const;
  std::weak_ptr<const int> context_;
  Image strip_;
  int frame_width_ = 1;
  std::vector<std::shared_ptr<Texture>> textures_;
  int left_ = 0;
};

}  // namespace rt
