#include "menus/maps/map_btn.h"

#include <string>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/sound/sound.h"
#include "frame/stores/stores.h"
#include "menus/common/Geometry.h"
#include "menus/common/NumberText.h"
#include "menus/common/Progress.h"
#include "menus/maps/map_choose_controller.h"
#include "menus/maps/unlock_frontier.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

// The number font is made at 72 px; at this scale a map's number stands about 55 px tall,
// big enough to read on the tile at phone size.
constexpr double kNumberScale = 0.75;
// The tile's face stands on a lip along its bottom edge, so the face's middle, where the lock
// belongs, lies this far above the picture's.
constexpr double kFaceLift = 4;

}  // namespace

bool map_locked(int j, int i, int frontier_season, int frontier_map) {
  if (j != frontier_season) return j > frontier_season;
  return i > frontier_map;
}

void map_btn::on_create() {
  mtObj::on_create();
  sprite_index = frame::sprite_named(world(), "spr_map_btn");
  image_speed = 0;
  target_x = rest_x = start_drag_x = x;
}

void map_btn::shift_rest(double dx) {
  rest_x += dx;
  target_x = rest_x;
}

void map_btn::on_step() {
  if (md == 1 && mt_over == 0) md = 0;  // slid off: the press is dropped
  double s = ease(image_xscale, md == 1 ? 0.95 : 1, 0.1);
  image_xscale = image_yscale = s;
  x = ease(x, target_x, 0.4 * world().state<frame::FrameState>().fps_coef);
  visible = overlaps_view(*this);
}

void map_btn::touch_down() { md = 1; }

void map_btn::touch_up_inside() {
  if (md != 1) return;
  md = 0;
  auto* c = world().first<map_choose_controller>();
  if (c && c->mt_mouse_x != c->press_x) return;  // the finger moved: a swipe, not a tap
  frame::snd(world(), 8);
  click();
}

void map_btn::click() {
  rt::World& w = world();
  if (locked == 0) {
    set_progress_number(w, "cur_map_ind", ind);
    set_progress_number(w, "cur_season_ind", season);
    frame::save_progress(w);
    frame::room_goto_ext(w, frame::room::terrain_room, frame::kCrossFade, true);
    return;
  }
  int frontier = unlock_frontier(w).season;
  auto* c = w.first<map_choose_controller>();
  if (c && season > frontier) c->change_page(season - frontier);
}

void map_btn::on_draw() {
  rt::World& w = world();
  double s = image_xscale;
  frame::draw_sprite_ext(w, sprite_index, image_index, x, y, s, s, 0, frame::c_white, 1);
  if (locked == 1)
    frame::draw_sprite_ext(w, frame::sprite_named(w, "spr_icon_lock"), 0, x, y - kFaceLift * s, s, s, 0,
                           frame::c_white, 1);
  else
    draw_text_centred(w, x, y, std::to_string(ind + 1), "fnt_numbers", kNumberScale * s);
}

}  // namespace menus
