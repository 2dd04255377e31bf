/*
 * Moves a button from its remembered design position to the visible area in FrameState, one axis
 * at a time, so the view has to be fitted first.
 */
#include "frame/view/align_ui.h"

#include "frame/FrameState.h"
#include "frame/buttons/btn.h"
#include "frame/view/view_fit.h"
#include "runtime/core/World.h"

namespace frame {

double align_coordinate(double design, double length, double near_edge, double far_edge) {
  if (design < length / 3) return design + near_edge;
  // A visible width of 1200 has edges -88 and 1112: design x 900 becomes 988, and 100 becomes 12.
  if (design > length * 2 / 3) return design + (far_edge - length);
  return design;
}

void align_ui(btn& b, int /*type*/) {
  if (!b.design_x) b.design_x = b.x;
  if (!b.design_y) b.design_y = b.y;
  const auto& s = b.world().state<FrameState>();
  b.x = align_coordinate(*b.design_x, ref_width, s.view_x, s.view_x_2);
  b.y = align_coordinate(*b.design_y, ref_height, s.view_y, s.view_y_2);
  // The GUI layer's point (0, 0) is the room point (view_x, view_y).
  if (b.mt_gui == 1) {
    b.x -= s.view_x;
    b.y -= s.view_y;
  }
}

}  // namespace frame
