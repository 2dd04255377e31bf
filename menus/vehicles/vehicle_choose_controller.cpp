/*
 * Builds the vehicle screen and turns its pages. on_create picks the page of the stored car, then
 * lays out the tiles around that page and adds the buttons. A press records press_x and each
 * tile's x, on_step moves the tiles' targets with the pointer, and the release turns the drag into
 * a step for turn_page, which the arrows also call. md is 1 while a drag runs, and the tiles read
 * it to hold back their wrapping.
 */
#include "menus/vehicles/vehicle_choose_controller.h"

#include <cmath>
#include <string>

#include "frame/FrameState.h"
#include "frame/buttons/btn_close.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/sound/sound.h"
#include "frame/view/sprite_geometry.h"
#include "frame/utility.h"
#include "menus/coins/money_counter.h"
#include "menus/common/Geometry.h"
#include "menus/common/NumberText.h"
#include "menus/common/Progress.h"
#include "menus/vehicles/btn_vehicle_scroll.h"
#include "menus/vehicles/no_money_window.h"
#include "menus/vehicles/vehicle_btn.h"
#include "menus/vehicles/vehicle_choose_play.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

constexpr int kPageSound = 1;
constexpr int kPerPage = 6, kColumns = 3;
constexpr double kMarginX = 20, kMarginY = 15;

// Entry i of a list (or the key of that entry); fallback where the stored data is short or
// of the wrong kind.
int entry(const nlohmann::json& list, int i, const char* key, int fallback) {
  if (!list.is_array() || i >= static_cast<int>(list.size())) return fallback;
  const nlohmann::json* e = &list[i];
  if (key) {
    // The key is checked first because a const json object must not be indexed with a key it
    // lacks.
    if (!e->is_object() || !e->contains(key)) return fallback;
    e = &(*e)[key];
  }
  return e->is_number() ? static_cast<int>(e->get<double>()) : fallback;
}

}  // namespace

void vehicle_choose_controller::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  mt_global = 1;
  md = 0;
  // The index of the last page, not a count: 14 cars give 14 / 6 = 2, so pages 0 to 2.
  max_page = s.cars_count / kPerPage;
  long long cur_car = progress_number(w, "cur_car_ind");
  if (cur_car < 0 || cur_car >= s.cars_count) cur_car = 0;
  cur_page = static_cast<int>(cur_car / kPerPage);
  scroll_threshold = 0.25 * s.game_width;
  build_tiles();
  build_buttons();
}

void vehicle_choose_controller::build_tiles() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  const auto& progress = s.progress_map;
  const auto empty = nlohmann::json::array();
  // value() throws on anything but an object, hence the check; the const reference keeps the
  // resulting temporary alive.
  const auto& cars = progress.is_object() ? progress.value("cars_progress", empty) : empty;
  const auto* room = w.current_room();
  double rw = room ? room->width : 1024, rh = room ? room->height : 575;
  double fw = 0, fh = 0;
  sprite_size(w, frame::sprite_named(w, "spr_vehicle_frame"), fw, fh);
  // Puts the middle column of the current page at the room's centre; the other pages lie whole
  // game widths to either side.
  double x0 = rw / 2 - fw - kMarginX - s.game_width * cur_page;
  double y0 = rh / 2 - fh / 2 - kMarginY / 2;
  long long cur_car = progress_number(w, "cur_car_ind");
  for (int i = 0; i < s.cars_count; ++i) {
    double tx = x0 + (fw + kMarginX) * (i % kColumns) + s.game_width * (i / kPerPage);
    double ty = y0 + (fh + kMarginY) * ((i % kPerPage) / kColumns);
    auto& tile = w.create<vehicle_btn>(tx, ty, 0);
    std::string n = std::to_string(i);
    tile.ind = i;
    tile.car_sprite = frame::loadSprite(w, "sprites/vehicle_choose/" + n + ".png", "spr_choose_car_preview_" + n);
    tile.price = entry(s.cars_monetization, i, "price", 0);
    tile.ads = entry(s.cars_monetization, i, "ads", 0);
    // A lock flag the store lacks: the free cars open, the others locked, as in a new store.
    tile.locked = entry(cars, i, nullptr, tile.price > 0 ? 1 : 0) != 0 ? 1 : 0;
    tile.scale = fit_scale(w, std::to_string(tile.price), "fnt_numbers", 50, 25);
    tile.refresh_price_active();
    tile.image_index = i == cur_car ? 1 : 0;
    // Must follow the stored lock to override it; the stored flag itself is left alone.
    if (tile.ads == 1) tile.locked = 0;
  }
}

void vehicle_choose_controller::build_buttons() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  const auto* room = w.current_room();
  double cy = (room ? room->height : 575) / 2.0;
  int arrow = frame::sprite_named(w, "spr_btn_arrow");
  double aw = 0, ah = 0;
  sprite_size(w, arrow, aw, ah);
  double half = aw * btn_vehicle_scroll::kScale / 2;
  w.create<btn_vehicle_scroll>(s.view_x + 10 + half, cy, -2).set_type(-1);
  w.create<btn_vehicle_scroll>(s.view_x_2 - 10 - half, cy, -2).set_type(1);
  w.create<vehicle_choose_play>(0, 0, -3);
  int small = frame::sprite_named(w, "spr_money_counter_small");
  auto info = frame::image_info(w, small);
  // Corrects for the sprite's origin to centre it: an origin at 0 with a width of 100 shifts it by
  // -50.
  double gx = s.game_width / 2 + (info ? info->xorig - info->width / 2.0 : 0);
  money_counter::place(w, gx, 27, -3, true);
}

void vehicle_choose_controller::on_room_start() {
  world().each<frame::screen_locker>([](frame::screen_locker& v) { v.destroy(); });
  world().each<frame::btn_close>([](frame::btn_close& b) { b.destroy(); });
}

bool vehicle_choose_controller::on_arrow(double px, double py) {
  bool hit = false;
  world().each<btn_vehicle_scroll>([&](btn_vehicle_scroll& a) {
    auto box = a.mask_box();
    hit |= box && box->contains(px, py);
  });
  return hit;
}

void vehicle_choose_controller::touch_down_any() {
  // A press on an arrow belongs to the arrow's own click, and an open window blocks dragging.
  if (md == 1 || on_arrow(mt_mouse_x, mt_mouse_y) || world().exists<no_money_window>()) return;
  md = 1;
  press_x = mt_mouse_x;
  // Taken from the current x, so a tile caught mid-glide stays under the pointer instead of
  // running on to its rest place.
  world().each<vehicle_btn>([](vehicle_btn& t) { t.start_drag_x = t.x; });
}

void vehicle_choose_controller::on_step() {
  if (md != 1) return;
  double shift = mt_mouse_x - press_x;
  world().each<vehicle_btn>([&](vehicle_btn& t) { t.target_x = t.start_drag_x + shift; });
}

void vehicle_choose_controller::touch_up_any() {
  if (md == 0) return;
  md = 0;
  double moved = mt_mouse_x - press_x;
  // At a width of 1024 the threshold is 256: a drag of 300 gives 1, of -300 gives -1, of 200 gives
  // 0.
  int step = std::fabs(moved) >= scroll_threshold ? (moved > 0 ? 1 : -1) : 0;
  turn_page(step);
}

void vehicle_choose_controller::turn_page(int step) {
  rt::World& w = world();
  double dx = w.state<frame::FrameState>().game_width * step;
  // Step 0 shifts by nothing but still resets target_x to rest_x, which sends the tiles back after
  // a short drag.
  w.each<vehicle_btn>([&](vehicle_btn& t) { t.shift_rest(dx); });
  // Page 0 with step 1 gives -1, so the result has to be wrapped back onto the ring.
  cur_page = static_cast<int>(frame::wrap(cur_page - step, max_page));
  if (step != 0) frame::snd(w, kPageSound);
}

void vehicle_choose_controller::on_draw() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  const auto* room = w.current_room();
  double cx = (room ? room->width : 1024) / 2.0;
  int dot = frame::sprite_named(w, "spr_page_indicator");
  for (int i = 0; i <= max_page; ++i)
    frame::draw_sprite_ext(w, dot, i == cur_page ? 1 : 0, cx - 40 + 40 * i, s.view_y_2 - 20, 1, 1, 0, frame::c_white,
                           1);
}

}  // namespace menus
