#include "race/parallax/parallax_layer.h"

#include <algorithm>
#include <cmath>

#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "runtime/core/View.h"
#include "runtime/core/World.h"

namespace race {

namespace {

// A picture as the row places it: its whole size, and where its kept rows start.
struct Placed {
  double width = 0, height = 0;
  double xorig = 0, yorig = 0;
  int rows_cut = 0;
  int kept_rows = 0;
};

Placed placed(rt::World& world, int sprite, int rows_cut) {
  auto info = frame::backend(world).image_info(sprite);
  if (!info) return {};
  // A cut picture's last row is the clear row added below it, never drawn itself.
  const int kept = rows_cut > 0 ? info->height - 1 : info->height;
  return {static_cast<double>(info->width), static_cast<double>(kept + rows_cut), info->xorig, info->yorig, rows_cut,
          kept};
}

void draw_placed(rt::World& world, int sprite, const Placed& p, double x, double y) {
  if (p.rows_cut == 0)
    frame::draw_sprite_ext(world, sprite, 0, x, y, 1, 1, 0, frame::c_white, 1);
  else
    frame::draw_sprite_part(world, sprite, 0, 0, 0, p.width, p.kept_rows, x - p.xorig, y - p.yorig);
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
    const Placed p = placed(world, sprite, i < rows_cut.size() ? rows_cut[i] : 0);
    py = std::max(py, y + vh - p.height / 2);
    if (px + w / 2 >= x) draw_placed(world, sprite, p, px, py);
    if (px + w / 2 >= x + vw) return;
    i = i + 1 == sprites.size() ? 1 : i + 1;
    px += w;
  }
}

}  // namespace race
