/*
 * Looks up image sizes, giving none for a negative sprite index, and works out the rectangle an
 * instance's image covers.
 */
#include "frame/view/sprite_geometry.h"

#include <algorithm>

#include "runtime/core/World.h"

namespace frame {

std::optional<ImageInfo> image_info(rt::World& world, int sprite) {
  if (sprite < 0) return std::nullopt;
  return backend(world).image_info(sprite);
}

Box image_rect(const rt::Instance& i) {
  auto info = image_info(i.world(), i.sprite_index);
  if (!info) return {i.x, i.y, i.x, i.y};
  double x1 = i.x - info->xorig * i.image_xscale, x2 = i.x + (info->width - info->xorig) * i.image_xscale;
  double y1 = i.y - info->yorig * i.image_yscale, y2 = i.y + (info->height - info->yorig) * i.image_yscale;
  // A negative scale swaps the edges: x 100, origin 10, width 50 and scale -1 give 110 and 60.
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace frame
