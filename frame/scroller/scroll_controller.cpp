/*
 * Lays out pages side by side and moves between them by drag or arrow. A press outside the arrows
 * starts a drag (md 1), each step shifts the pages' targets by the finger's travel, and the
 * release turns that travel into a direction for scroll_change_page, which the arrows call too.
 * Once created, the pages are moved through their targets, which they ease towards in their own
 * step.
 */
#include "frame/scroller/scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/screens/room_numbers.h"
#include "frame/scroller/scroll_btn.h"
#include "frame/scroller/scroll_object.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/World.h"

namespace frame {

namespace {

scroll_btn* arrow(rt::World& world, rt::InstanceId id) { return dynamic_cast<scroll_btn*>(world.find(id)); }

void show_arrows(scroll_controller& c) {
  if (auto* left = arrow(c.world(), c.btn_left)) left->visible = c.cur_page > 0;
  if (auto* right = arrow(c.world(), c.btn_right)) right->visible = c.cur_page < c.max_page;
}

}  // namespace

void scroll_controller::on_create() {
  mtObj::on_create();
  const auto& s = world().state<FrameState>();
  mt_global = 1;
  track_back_key = 1;
  md = 0;
  press_x = 0;
  scroll_threshold = s.game_width * 0.25;
  cur_page = 0;
  max_page = 6;
  scroll_width = s.game_width;
  for (int i = 0; i <= max_page; ++i)
    world()
        .create<scroll_object>(s.view_x + scroll_width / 2 + scroll_width * i, s.view_y + s.game_height / 2,
                               -1)
        .number = i;
  int arrow_sprite = sprite_named(world(), "spr_btn_arrow");
  auto info = image_info(world(), arrow_sprite);
  double w = info ? info->width / 2.0 : scroll_btn::kSize / 2;
  double cy = s.view_y + s.game_height / 2;
  auto& left = world().create<scroll_btn>(s.view_x + 10 + w, cy, -2);
  left.type = -1;
  left.sprite_index = arrow_sprite;
  left.image_index = 0;
  auto& right = world().create<scroll_btn>(s.view_x_2 - 10 - w, cy, -2);
  right.type = 1;
  right.sprite_index = arrow_sprite;
  right.image_index = 1;
  btn_left = left.id();
  btn_right = right.id();
  show_arrows(*this);
}

// A test room left plainly, as it was entered.
void scroll_controller::back_key_event() { world().goto_room(room::menu); }

void scroll_controller::touch_down_any() {
  if (md == 1) return;
  bool on_arrow = false;
  for (auto id : {btn_left, btn_right})
    if (auto* a = arrow(world(), id)) {
      auto box = a->mask_box();
      on_arrow |= box && box->contains(mt_mouse_x, mt_mouse_y);
    }
  // A drag begun on an arrow would pull the targets back to the pages' present places and hold up
  // the page change until release.
  if (on_arrow) return;
  md = 1;
  press_x = mt_mouse_x;
  // Starting from x, not rest_x, lets a press catch pages still in motion without a jump.
  world().each<scroll_object>([](scroll_object& p) { p.start_drag_x = p.x; });
}

void scroll_controller::on_step() {
  if (md != 1) return;
  double shift = mt_mouse_x - press_x;
  world().each<scroll_object>([&](scroll_object& p) { p.target_x = p.start_drag_x + shift; });
}

void scroll_controller::touch_up_any() {
  if (md == 0) return;
  md = 0;
  double moved = mt_mouse_x - press_x;
  // At a width of 1024 the threshold is 256: 300 to the right gives 1, while 200 gives 0 and the
  // pages go back to rest.
  int dir = std::fabs(moved) >= scroll_threshold ? (moved > 0 ? 1 : (moved < 0 ? -1 : 0)) : 0;
  scroll_change_page(*this, dir);
}

// dir must be -1, 0 or 1, since the page is clamped but the shift is not. From page 2, dir -1
// gives page 3 and moves each resting place one width left. At page 0, dir 1 leaves the page at 0,
// so the shift is dropped and the pages spring back.
void scroll_change_page(scroll_controller& c, int dir) {
  double shift = c.scroll_width * dir;
  int page = std::clamp(c.cur_page - dir, 0, c.max_page);
  if (page == c.cur_page) shift = 0;
  c.cur_page = page;
  show_arrows(c);
  c.world().each<scroll_object>([&](scroll_object& p) {
    p.rest_x += shift;
    p.target_x = p.rest_x;
  });
}

}  // namespace frame
