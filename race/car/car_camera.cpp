/*
 * Eases both camera edges first and applies the clamp last, so an ease that is still under way
 * cannot carry the view left of clamp_x.
 */
#include "race/car/car_camera.h"

#include <algorithm>

#include "runtime/core/View.h"

namespace race {

void follow_car(rt::View& view, double car_x, double car_y, double clamp_x) {
  const double target_x = car_x + 400 - view.camera_w / 2;
  const double target_y = car_y - view.camera_h / 2;
  view.camera_x += (target_x - view.camera_x) * 0.1;
  view.camera_y += (target_y - view.camera_y) * 0.1;
  view.camera_x = std::max(view.camera_x, clamp_x);
}

}  // namespace race
