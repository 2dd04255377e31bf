/*
 * Runs one car tile: its press, its glide across the ring of pages, and choosing, buying or
 * refusing its car. A press sets md, a release without sideways movement clicks, and the lock and
 * the purse decide what follows. The controller moves tiles through target_x during a drag and
 * through shift_rest on a page turn; on_step eases x towards that target and wraps the tile.
 * Choosing and buying write the shared progress and save it.
 */
#include "menus/vehicles/vehicle_btn.h"

#include <cmath>
#include <string>

#include "frame/FrameState.h"
#include "frame/buttons/btn_close.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/sound/sound.h"
#include "frame/stores/stores.h"
#include "menus/coins/money_counter.h"
#include "menus/common/Geometry.h"
#include "menus/common/NumberText.h"
#include "menus/common/Progress.h"
#include "menus/vehicles/no_money_window.h"
#include "menus/vehicles/vehicle_choose_controller.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

constexpr int kButtonSound = 8;
constexpr const char* kFont = "fnt_numbers";

}  // namespace

void vehicle_btn::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  sprite_index = frame::sprite_named(w, "spr_vehicle_frame");
  image_speed = 0;
  target_x = rest_x = start_drag_x = x;
  car_sprite = -1;
}

// A tile that goes while its pop-up is open takes the veil, close button and window with it.
void vehicle_btn::on_destroy() { close_popup(); }

void vehicle_btn::refresh_price_active() { price_active = money(world()) >= price ? 1 : 0; }

void vehicle_btn::shift_rest(double dx) {
  rest_x += dx;
  target_x = rest_x;
}

void vehicle_btn::wrap_around_ring() {
  auto* c = world().first<vehicle_choose_controller>();
  // No wrap during a drag: the controller keeps rebuilding target_x from start_drag_x, which a
  // wrap does not shift, so the tile would glide back across the ring.
  if (c && c->md == 1) return;
  const auto& s = world().state<frame::FrameState>();
  double ring = s.game_width * ((c ? c->max_page : 2) + 1);
  // With a width of 1024 and max_page 2 the ring is 3072 wide; a tile more than 1024 left of the
  // view reappears 3072 further right.
  double dx = x < s.view_x - s.game_width ? ring : (x > s.view_x_2 + s.game_width ? -ring : 0);
  if (dx == 0) return;
  // Position, rest place and target move together, so the distance left to ease stays the same.
  x += dx;
  rest_x += dx;
  target_x += dx;
}

void vehicle_btn::on_step() {
  if (md == 1 && mt_over == 0) md = 0;  // slid off: the press is dropped
  double s = ease(image_xscale, md == 1 ? 0.95 : 1, 0.1);
  image_xscale = image_yscale = s;
  x = ease(x, target_x, 0.4 * world().state<frame::FrameState>().fps_coef);
  visible = overlaps_view(*this);
  wrap_around_ring();
}

void vehicle_btn::touch_down() { md = 1; }

void vehicle_btn::touch_up_inside() {
  // A press dropped by on_step has md 0, so its release does nothing.
  if (md != 1) return;
  md = 0;
  auto* c = world().first<vehicle_choose_controller>();
  if (c && c->mt_mouse_x != c->press_x) return;  // a drag, not a tap
  frame::snd(world(), kButtonSound);
  click();
}

void vehicle_btn::click() {
  if (locked == 0) return choose();
  if (money(world()) >= price) return buy();
  open_popup();
}

void vehicle_btn::choose() {
  set_progress_number(world(), "cur_car_ind", ind);
  frame::save_progress(world());
  frame::room_goto_ext(world(), frame::room::map_choose, frame::kCrossFade, true);
}

void vehicle_btn::buy() {
  rt::World& w = world();
  set_progress_number(w, "money", static_cast<long long>(std::floor(money(w) - price)));
  auto& cars = w.state<frame::FrameState>().progress_map["cars_progress"];
  if (cars.is_array() && ind < static_cast<int>(cars.size())) cars[ind] = 0;
  // Saved at once, so a crash right after the purchase loses neither the car nor the coins.
  frame::save_progress(w);
  locked = 0;
  update_money_counters(w, true);
  // The purse shrank, so each tile's price plate is checked against the new amount.
  w.each<vehicle_btn>([](vehicle_btn& b) { b.refresh_price_active(); });
}

void vehicle_btn::open_popup() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  auto& veil = w.create<frame::screen_locker>(0, 0, 0);
  // The veil and the close button both send user event 1 back to this tile, so either one ends in
  // close_popup.
  veil.obj = id();
  veil.ev = kClosePopup;
  auto& close = w.create<frame::btn_close>(s.view_x_2 - 75, s.view_y + 75, veil.depth - 1);
  close.track_back_key = 1;
  close.obj = id();
  close.ev = kClosePopup;
  const auto* room = w.current_room();
  double cx = (room ? room->width : 1024) / 2.0, cy = (room ? room->height : 575) / 2.0;
  auto& window = w.create<no_money_window>(cx, cy, veil.depth - 1);
  veil_ = veil.id();
  close_ = close.id();
  window_ = window.id();
}

void vehicle_btn::close_popup() {
  for (auto id : {veil_, close_, window_})
    if (rt::Instance* i = world().find(id)) i->destroy();
  // Cleared so that stale ids are not looked up again when on_destroy closes once more.
  veil_ = close_ = window_ = rt::kNoInstance;
}

void vehicle_btn::on_user(int n) {
  if (n == kClosePopup) close_popup();
}

void vehicle_btn::on_draw() {
  rt::World& w = world();
  double s = image_xscale;
  frame::draw_sprite_ext(w, sprite_index, image_index, x, y, s, s, 0, frame::c_white, 1);
  if (car_sprite >= 0) frame::draw_sprite_ext(w, car_sprite, 0, x, y, s, s, 0, frame::c_white, 1);
  if (locked == 0) return;
  double fw = 0, fh = 0;
  sprite_size(w, sprite_index, fw, fh);
  double left = x - fw / 2 * s, top = y - fh / 2 * s;
  frame::draw_sprite_ext(w, frame::sprite_named(w, "spr_vehicle_lock"), 0, x - fw / 2 * s, y + fh / 2 * s, s, s,
                         0, frame::c_white, 1);
  frame::draw_sprite_ext(w, frame::sprite_named(w, "spr_money_frame"), price_active, left + 45 * s, top + 20 * s,
                         s, s, 0, frame::c_white, 1);
  draw_text_centred(w, left + 60 * s, top + 22 * s, std::to_string(price), kFont, s * scale);
}

}  // namespace menus
