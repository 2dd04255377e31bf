/*
 * Eases a page towards the target its controller sets and shrinks it slightly while pressed.
 * target_x is where the page is heading, rest_x where it belongs once a drag ends. The press flag
 * md is set by touch_down and cleared when the finger leaves the page or lifts inside it.
 */
#include "frame/scroller/scroll_object.h"

#include <cstdint>
#include <string>

#include "frame/FrameState.h"
#include "frame/buttons/btn.h"
#include "frame/draw/draw.h"
#include "frame/logging.h"
#include "frame/scroller/scroll_controller.h"
#include "runtime/core/World.h"

namespace frame {

void scroll_object::on_create() {
  mtObj::on_create();
  md = 0;
  target_x = x;
  start_drag_x = 0;
  rest_x = x;
  const auto& s = world().state<FrameState>();
  width = s.game_width;
  height = s.game_height;
  sprite_index = sprite_named(world(), "spr_scroll_page");
}

std::optional<Box> scroll_object::mask_box() const {
  if (auto box = mtObj::mask_box()) return box;
  double hw = width / 2 * image_xscale, hh = height / 2 * image_yscale;
  return Box{x - hw, y - hh, x + hw, y + hh};
}

void scroll_object::on_draw() {
  static constexpr std::uint32_t colours[] = {0xF4A83A, 0x5BC0EB, 0x9BC53D, 0xE55934,
                                              0xFDE74C, 0xA06CD5, 0x3DCCC7};
  if (sprite_index < 0) {
    auto box = *mask_box();
    double inset = 20 * image_xscale;
    draw_rectangle_alpha(world(), box.left + inset, box.top + inset, box.right - inset, box.bottom - inset,
                         colours[number % 7], 1);
  } else {
    draw_sprite_ext(world(), sprite_index, 0, x, y, image_xscale, image_yscale, 0, c_white, 1);
  }
  draw_text(world(), x, y, "page " + std::to_string(number), "fnt_default", c_black, 1, 1);
}

void scroll_object::on_step() {
  double goal = 1;
  if (md == 1) {
    goal = 0.95;
    if (!hit_test(mt_mouse_x, mt_mouse_y)) md = 0;
  }
  image_xscale += (goal - image_xscale) * 0.1;
  image_yscale = image_xscale;
  // A fifth of the remaining way is covered each step: from 1000 away it moves 200, then 160,
  // slowing as it nears.
  x += (target_x - x) * 0.2;
  const auto& s = world().state<FrameState>();
  // Taken after the scale and x have changed, so visible matches the page's place in this step.
  auto box = *mask_box();
  visible = box.right >= s.view_x && box.left <= s.view_x_2;
}

void scroll_object::on_user(int n) {
  if (n == kClick) sd(world(), "Click!");
}

void scroll_object::touch_down() { md = 1; }

void scroll_object::touch_up_inside() {
  if (md != 1) return;
  md = 0;
  auto* c = world().the<scroll_controller>();
  // The comparison is exact, so one pixel sideways is no click, while vertical travel is ignored.
  if (c && c->press_x == c->mt_mouse_x) user_event(kClick);
}

}  // namespace frame
