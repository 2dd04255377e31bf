/*
 * Starts the button fully transparent and adds 0.05 alpha a step, capped at 1.
 */
#include "menus/balloons/fading_btn.h"

#include <algorithm>

namespace menus {

void fading_btn::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  image_alpha = 0;
}

void fading_btn::on_step() {
  btn::on_step();
  if (image_alpha < 1) image_alpha = std::min(1.0, image_alpha + 0.05);
}

}  // namespace menus
