/*
 * Sets up a page arrow and passes its click on to the screen's controller, if one exists.
 */
#include "menus/vehicles/btn_vehicle_scroll.h"

#include "frame/draw/draw.h"
#include "menus/vehicles/vehicle_choose_controller.h"
#include "runtime/core/World.h"

namespace menus {

void btn_vehicle_scroll::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  sprite_index = frame::sprite_named(world(), "spr_btn_arrow");
  image_speed = 0;
  image_xscale = image_yscale = kScale;
}

void btn_vehicle_scroll::set_type(int t) {
  type = t;
  image_index = t == 1 ? 1 : 0;
}

void btn_vehicle_scroll::click() {
  // The sign flips here: the right arrow (type 1) passes step -1, the next page.
  if (auto* c = world().first<vehicle_choose_controller>()) c->turn_page(-type);
}

}  // namespace menus
