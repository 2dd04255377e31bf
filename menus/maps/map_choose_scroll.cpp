#include "menus/maps/map_choose_scroll.h"

#include <algorithm>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "menus/common/Geometry.h"
#include "menus/maps/map_choose_controller.h"
#include "runtime/core/World.h"

namespace menus {

void map_choose_scroll::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  sprite_index = frame::sprite_named(world(), "spr_btn_arrow");
  image_speed = 0;
  image_xscale = image_yscale = kScale;
}

void map_choose_scroll::set_type(int t) {
  type = t;
  image_index = t == 1 ? 1 : 0;
}

void map_choose_scroll::click() {
  if (auto* c = world().first<map_choose_controller>()) c->change_page(-type);
}

void map_choose_scroll::on_draw() {
  frame::draw_self_image(*this);
  if (new_sign != 1) return;
  double w = 0, h = 0;
  sprite_size(world(), sprite_index, w, h);
  // The arrow's picture is centred on its position. The right arrow stands 10 px from the
  // screen's edge, so the badge on its corner is kept whole inside the visible area.
  double bw = 0, bh = 0;
  int badge = frame::sprite_named(world(), "spr_new");
  sprite_size(world(), badge, bw, bh);
  double corner_x = std::min(x + w / 2 * image_xscale,
                             world().state<frame::FrameState>().view_x_2 - bw / 2 * image_xscale - 2);
  double corner_y = y - h / 2 * image_yscale;
  frame::draw_sprite_ext(world(), badge, 0, corner_x, corner_y, image_xscale,
                         image_yscale, 0, frame::c_white, 1);
}

}  // namespace menus
