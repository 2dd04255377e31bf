/*
 * Measures pictures through the frame layer's image info, giving screens sizes and edges for
 * layout and culling.
 */
#include "menus/common/Geometry.h"

#include "frame/FrameState.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/World.h"

namespace menus {

void sprite_size(rt::World& world, int sprite, double& w, double& h) {
  auto info = frame::image_info(world, sprite);
  w = info ? info->width : 0;
  h = info ? info->height : 0;
}

// The origin offset scales with the picture: at x 200, width 100, origin 50 and scale 0.95 the
// span is 152.5 to 247.5.
void image_span(const rt::Instance& inst, double& left, double& right) {
  auto info = frame::image_info(inst.world(), inst.sprite_index);
  double w = info ? info->width : 0, xo = info ? info->xorig : 0;
  left = inst.x - xo * inst.image_xscale;
  right = left + w * inst.image_xscale;
}

bool overlaps_view(const rt::Instance& inst) {
  const auto& s = inst.world().state<frame::FrameState>();
  double left = 0, right = 0;
  image_span(inst, left, right);
  return right >= s.view_x && left <= s.view_x_2;
}

}  // namespace menus
