#include "race/parallax/parallax_layer.h"

#include <algorithm>
#include <cmath>

#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "runtime/core/View.h"
#include "runtime/core/World.h"

namespace race {

namespace {

double picture_height(rt::World& world, int sprite) {
  auto info = frame::backend(world).image_info(sprite);
  return info ? info->height : 0;
}

}  // namespace

void parallax_layer::draw(rt::World& world, const rt::View& view, double dx, double dy) {
  if (sprites.size() < 2) return;
  auto first = frame::backend(world).image_info(sprites.front());
  if (!first || first->width <= 0) return;
  const double x = view.camera_x, y = view.camera_y, vw = view.camera_w, vh = view.camera_h;
  const double w = first->width;
  const double n = static_cast<double>(sprites.size());
  // Whole pixels: neighbouring pictures then share their edge exactly and no hairline of sky
  // shows between them at any view scale.
  double px = std::round(pos_x + dx * xspeed);
  double py = std::round(pos_y + dy * yspeed);
  if (px > x - w * n)
    pos_x -= w * (n - 1);
  else if (px < x - 2 * w * n)
    pos_x += w * (n - 1);
  std::size_t i = 0;
  for (;;) {
    const int sprite = sprites[i];
    py = std::max(py, y + vh - picture_height(world, sprite) / 2);
    if (px + w / 2 >= x) frame::draw_sprite_ext(world, sprite, 0, px, py, 1, 1, 0, frame::c_white, 1);
    if (px + w / 2 >= x + vw) return;
    i = i + 1 == sprites.size() ? 1 : i + 1;
    px += w;
  }
}

}  // namespace race
