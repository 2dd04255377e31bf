/*
 * Draws one page arrow, from its sprite or as a labelled square, and turns a press on it into a
 * page change on the scroll controller.
 */
#include "frame/scroller/scroll_btn.h"

#include "frame/draw/draw.h"
#include "frame/scroller/scroll_controller.h"
#include "runtime/core/World.h"

namespace frame {

void scroll_btn::on_create() {
  mtObj::on_create();
  type = -1;
  image_speed = 0;
}

std::optional<Box> scroll_btn::mask_box() const {
  if (auto box = mtObj::mask_box()) return box;
  return Box{x - kSize / 2, y - kSize / 2, x + kSize / 2, y + kSize / 2};
}

void scroll_btn::on_draw() {
  if (sprite_index >= 0) return draw_self_image(*this);
  auto box = *mask_box();
  draw_rectangle_alpha(world(), box.left, box.top, box.right, box.bottom, c_white, 0.8);
  draw_text(world(), x, y, type < 0 ? "<" : ">", "fnt_default", c_black, 1, 1);
}

void scroll_btn::touch_down() {
  // The sign flips because scroll_change_page counts the other way: the left arrow, type -1,
  // passes 1.
  if (auto* c = world().the<scroll_controller>()) scroll_change_page(*c, -type);
}

}  // namespace frame
