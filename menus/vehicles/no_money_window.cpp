/*
 * Shows the window and its coin icon and owns the button under them: created with the window, at a
 * depth one lower, and destroyed with it.
 */
#include "menus/vehicles/no_money_window.h"

#include "frame/draw/draw.h"
#include "menus/vehicles/no_money_btn.h"
#include "runtime/core/World.h"

namespace menus {

void no_money_window::on_create() {
  sprite_index = frame::sprite_named(world(), "spr_no_money_window");
  image_speed = 0;
  button = world().create<no_money_btn>(x, y + 150, depth - 1).id();
}

void no_money_window::on_destroy() {
  // Looked up by id, since the button may already be gone.
  if (rt::Instance* b = world().find(button)) b->destroy();
}

void no_money_window::on_draw() {
  frame::draw_self_image(*this);
  frame::draw_sprite_ext(world(), frame::sprite_named(world(), "spr_no_coin_icon"), 0, x, y - 60, 1, 1, 0,
                         frame::c_white, 1);
}

}  // namespace menus
