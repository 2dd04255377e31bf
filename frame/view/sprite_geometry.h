#pragma once
#include <optional>

#include "frame/draw/Backend.h"
#include "frame/touch/mtObj.h"

namespace frame {

std::optional<ImageInfo> image_info(rt::World& world, int sprite);
// The rectangle an instance's whole image covers as placed and scaled (not turned); a
// point at the instance's position when it has no image.
Box image_rect(const rt::Instance& inst);

}  // namespace frame
