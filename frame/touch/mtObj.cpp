/*
 * Decides whether a point hits an instance, using its mask placed in the room. Placement maps
 * image pixels to room points and back: the box test carries the mask's corners out to the room,
 * and the precise test carries the point back into the image to ask the backend about that pixel.
 * mtObj builds its overridable hit test on the same functions.
 */
#include "frame/touch/mtObj.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/draw/Backend.h"
#include "runtime/core/World.h"

namespace frame {

namespace {

// Maps a point of the image (pixels from its top-left) to the room through the
// instance's origin, scale and angle (counter-clockwise on screen).
struct Placement {
  double x, y, xorig, yorig, xs, ys, c, s;
  void to_room(double ix, double iy, double& rx, double& ry) const {
    // With y growing downwards, a point 10 pixels right of the origin at angle 90 (c 0, s 1) lands
    // at (x, y - 10), straight above it.
    double dx = (ix - xorig) * xs, dy = (iy - yorig) * ys;
    rx = x + dx * c + dy * s;
    ry = y - dx * s + dy * c;
  }
  void to_image(double rx, double ry, double& ix, double& iy) const {
    double dx = rx - x, dy = ry - y;
    double ux = dx * c - dy * s, uy = dx * s + dy * c;
    // Undoes to_room: the turn first, then the scale. A zero scale cannot be divided by, so that
    // axis falls back to the origin.
    ix = xs != 0 ? ux / xs + xorig : xorig;
    iy = ys != 0 ? uy / ys + yorig : yorig;
  }
};

Placement placement_of(const rt::Instance& i, const ImageInfo& info) {
  double a = i.image_angle * std::numbers::pi / 180.0;
  return {i.x, i.y, info.xorig, info.yorig, i.image_xscale, i.image_yscale, std::cos(a), std::sin(a)};
}

int mask_sprite(const rt::Instance& i) { return i.mask_index >= 0 ? i.mask_index : i.sprite_index; }

}  // namespace

void mtObj::on_create() {
  mt_enable = 1;
  mt_devId_p = -1;
  mt_devId_r = -1;
  mt_mouse_x = mt_mouse_y = 0;
  mt_mouse_xprev = mt_mouse_yprev = 0;
  mt_prec = 0;
  mt_over = 0;
  mt_global = 0;
  mt_gui = 0;
}

std::optional<Box> instance_mask_box(const rt::Instance& inst) {
  int spr = mask_sprite(inst);
  if (spr < 0) return std::nullopt;
  auto info = backend(inst.world()).image_info(spr);
  if (!info || info->bbox_right < info->bbox_left) return std::nullopt;
  Placement p = placement_of(inst, *info);
  // Starts inside out so the first corner sets all the edges. All four corners are needed, as a
  // turn or a negative scale can make any of them the outermost.
  Box b{1e300, 1e300, -1e300, -1e300};
  // The box spans whole pixels: its right and bottom edges lie one pixel past the last ones.
  for (double ix : {info->bbox_left, info->bbox_right + 1})
    for (double iy : {info->bbox_top, info->bbox_bottom + 1}) {
      double rx, ry;
      p.to_room(ix, iy, rx, ry);
      b.left = std::min(b.left, rx);
      b.right = std::max(b.right, rx);
      b.top = std::min(b.top, ry);
      b.bottom = std::max(b.bottom, ry);
    }
  return b;
}

bool instance_hit(const rt::Instance& inst, double px, double py, bool precise) {
  auto box = instance_mask_box(inst);
  // A box exists only when image_info gave a result for this same sprite, which the unchecked use
  // of info further down relies on.
  if (!box || !box->contains(px, py)) return false;
  if (!precise) return true;
  Backend& platform = backend(inst.world());
  int spr = mask_sprite(inst);
  auto info = platform.image_info(spr);
  double ix, iy;
  placement_of(inst, *info).to_image(px, py, ix, iy);
  // Without pixel data the box decides.
  return platform.mask_hit(spr, static_cast<int>(inst.image_index), ix, iy).value_or(true);
}

std::optional<Box> mtObj::mask_box() const { return instance_mask_box(*this); }

bool mtObj::hit_test(double px, double py) const {
  // The coarse test goes through the virtual mask_box, so an override changes it; the precise one
  // works from the mask itself and does not ask mask_box.
  if (mt_prec != 1) {
    auto box = mask_box();
    return box && box->contains(px, py);
  }
  return instance_hit(*this, px, py, true);
}

}  // namespace frame
