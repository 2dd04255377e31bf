/*
 * Places a sprite's mask in the room and tests points against it. instance_bbox turns the mask's
 * box outward into room coordinates; instance_hit uses that box as a cheap first test, then takes
 * the point back into the picture for the per-pixel one. Both go through mask_of, so a box implies
 * a mask.
 */
#include "runtime/gfx/Collision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Instance.h"
#include "runtime/gfx/Renderer.h"

namespace rt {

namespace {

const Sprite* mask_of(Renderer& r, const Instance& inst) {
  const int id = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
  const Sprite* s = r.sprite(id);
  return s && !s->behaviour ? s : nullptr;
}

}  // namespace

std::optional<Box> instance_bbox(Renderer& renderer, const Instance& inst) {
  const Sprite* s = mask_of(renderer, inst);
  if (!s) return std::nullopt;
  const double rad = inst.image_angle * std::numbers::pi / 180.0;
  const double c = std::cos(rad), sn = std::sin(rad);
  // The mask's right and bottom are inclusive, so the far edge is one further: right 15 with
  // origin 8 at scale 1 ends at 8.
  const double xs[2] = {(s->bbox.left - s->xorig) * inst.image_xscale,
                        (s->bbox.right + 1 - s->xorig) * inst.image_xscale};
  const double ys[2] = {(s->bbox.top - s->yorig) * inst.image_yscale,
                        (s->bbox.bottom + 1 - s->yorig) * inst.image_yscale};
  Box b{1e300, 1e300, -1e300, -1e300};
  for (double lx : xs) {
    for (double ly : ys) {
      // Positive angles turn counterclockwise on a y-down screen: at 90 degrees, local (10, 0)
      // lands 10 above the origin.
      const double px = inst.x + lx * c + ly * sn, py = inst.y - lx * sn + ly * c;
      b.left = std::min(b.left, px);
      b.right = std::max(b.right, px);
      b.top = std::min(b.top, py);
      b.bottom = std::max(b.bottom, py);
    }
  }
  return b;
}

bool instance_hit(Renderer& renderer, const Instance& inst, double x, double y, bool precise) {
  auto box = instance_bbox(renderer, inst);
  if (!box || !box->contains(x, y)) return false;
  if (!precise) return true;
  const Sprite* s = mask_of(renderer, inst);
  // A zero scale cannot be divided out below.
  if (inst.image_xscale == 0 || inst.image_yscale == 0) return false;
  const double rad = inst.image_angle * std::numbers::pi / 180.0;
  const double c = std::cos(rad), sn = std::sin(rad);
  const double dx = x - inst.x, dy = y - inst.y;
  // The inverse of the rotation in instance_bbox; both must change together.
  const double lx = dx * c - dy * sn, ly = dx * sn + dy * c;
  const double fx = lx / inst.image_xscale + s->xorig, fy = ly / inst.image_yscale + s->yorig;
  return s->opaque_at(s->frame_index(inst.image_index), static_cast<int>(std::floor(fx)),
                      static_cast<int>(std::floor(fy)));
}

}  // namespace rt
