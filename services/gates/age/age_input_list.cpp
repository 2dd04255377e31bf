/*
 * Runs the year list: touches and steps are passed to the YearWheel, which holds the scrolling
 * state, and the rows are drawn from its age and offset. The two buttons are separate instances
 * that report back through on_user with their type. OK writes the chosen age into the window and
 * clears its start flag; Cancel leaves the window as it was. Either way the list destroys itself
 * and takes its buttons along.
 */
#include "services/gates/age/age_input_list.h"

#include <algorithm>
#include <cmath>

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/draw/draw.h"
#include "frame/text/text_images.h"
#include "platform/clock.h"
#include "runtime/core/World.h"
#include "services/gates/age/age_input_btn.h"
#include "services/gates/age/age_input_window.h"
#include "services/gates/age/age_texts.h"

namespace services {

namespace {

constexpr int kTitleStyle = 5, kOkStyle = 5, kCancelStyle = 4;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kVeil = 0x505050;
// 0x99 is 153, so the veil is 153 / 255 = 0.6 opaque.
constexpr double kVeilAlpha = 0x99 / 255.0;
constexpr double kBandWidth = 4;

age_input_btn& make_button(rt::World& w, double x, double y, double depth, int type, rt::OwnedSprite caption,
                           rt::InstanceId list) {
  auto& b = w.create<age_input_btn>(x, y, depth);
  // These fields are set after create because the button's on_create resets type to 0; doing it
  // earlier is not possible.
  b.type = type;
  b.text = std::move(caption);
  b.list = list;
  return b;
}

}  // namespace

void age_input_list::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  wheel = YearWheel{};
  // This is the start for a first choice; the window sets the wheel again after creation when a
  // year has already been chosen.
  wheel.set_start_year();
  wind_x_size = wind_y_size = 90;
  shader = frame::backend(w).shader_named("shd_rectCutOutSmooth");
  sprite_index = frame::sprite_named(w, "spr_age_grey_mask");
  image_xscale = 900;
  image_yscale = 500;
  const std::string& code = w.state<frame::FrameState>().current_mod;
  text_year = frame::_text_to_sprite(w, get_age_loc_text2(code, 0), 60, kTitleStyle, 300);
  rt::OwnedSprite ok = frame::_text_to_sprite(w, get_age_loc_text2(code, 1), 30, kOkStyle, 300);
  rt::OwnedSprite cancel = frame::_text_to_sprite(w, get_age_loc_text2(code, 2), 30, kCancelStyle, 300);
  frame::text_sprite_align(w, ok.id(), 2, 1);
  frame::text_sprite_align(w, cancel.id(), 0, 1);
  // The captions are moved into the buttons, which own them from here on, and the list's id lets
  // each button find its way back.
  cancel_button = make_button(w, x - 85, y + 155, depth - 1, kCancel, std::move(cancel), id()).id();
  ok_button = make_button(w, x + 85, y + 155, depth - 1, kOk, std::move(ok), id()).id();
}

void age_input_list::on_destroy() {
  for (rt::InstanceId b : {cancel_button, ok_button})
    if (rt::Instance* i = world().find(b)) i->destroy();
}

void age_input_list::touch_down() {
  // The touch mask covers the whole window, so a grab is limited to 90 left or right and 100 above
  // or below the centre. Touches elsewhere are swallowed without moving the wheel.
  if (std::fabs(mt_mouse_x - x) > wind_x_size || std::fabs(mt_mouse_y - y) > wind_y_size + 10) return;
  wheel.grab(mt_mouse_x, mt_mouse_y);
}

// A release is passed on wherever it happens, so a drag that leaves the wheel's area still ends.
void age_input_list::touch_up_any() { wheel.release(mt_mouse_y, y); }

void age_input_list::on_step() { wheel.step(mt_mouse_x, mt_mouse_y); }

void age_input_list::on_user(int n) {
  if (n == kCancel) {
    destroy();
    return;
  }
  if (n != kOk) return;
  const auto age = wheel.chosen_age();
  // Without a chosen age, as while the wheel is still moving, OK does nothing and the list stays
  // open.
  if (!age) return;
  // The window is looked up by id and may be gone; the cast of a null result is null too.
  if (auto* win = dynamic_cast<age_input_window*>(world().find(window))) {
    win->age = *age;
    // Clearing start makes the window show the year and lets its confirm go through.
    win->start = 0;
  }
  destroy();
}

void age_input_list::on_draw() {
  rt::World& w = world();
  // The grey veil over the window covers the visible area; the stretched one-pixel mask is
  // only the touch area.
  const auto& s = w.state<frame::FrameState>();
  frame::draw_rectangle_alpha(w, s.view_x, s.view_y, s.view_x + s.game_width, s.view_y + s.game_height, kVeil,
                              kVeilAlpha);
  frame::draw_sprite_ext(w, frame::sprite_named(w, "spr_age_window"), 0, x, y, 1, 1, 0, frame::c_white, 1);
  frame::draw_sprite_ext(w, text_year.id(), 0, x, y - 180, 1, 1, 0, frame::c_white, 1);
  draw_rows();
  // Each line is centred on its height: the upper one spans y - 43 to y - 39.
  for (double band_y : {y - 41, y + 40})
    frame::draw_rectangle_alpha(w, x - 70, band_y - kBandWidth / 2, x + 68, band_y + kBandWidth / 2, frame::c_black, 1);
}

// The rows around the centre, seen only inside the wheel's window and fading out at its edges.
void age_input_list::draw_rows() {
  // The visible square is 180 by 180 and reaches from y - 75 to y + 105, so its middle lies 15
  // below the list's y.
  rt::World& w = world();
  frame::Backend& b = frame::backend(w);
  const float rect[4] = {static_cast<float>(x - 90), static_cast<float>(y - 75), static_cast<float>(x + 90),
                         static_cast<float>(y + 105)};
  const float border[1] = {20};
  b.set_shader(shader);
  b.set_uniform(shader, "v_rect", rect);
  b.set_uniform(shader, "f_border", border);
  const int year = sdk::calendar_year(w);
  // At most five rows are drawn, cut off at both ends of the range: at wheel age 0 they are rows 0
  // to 2, at age 30 rows 28 to 32.
  for (int r = std::max(0, wheel.age - 2); r <= std::min(wheel.total_years, wheel.age + 2); ++r)
    frame::draw_text(w, x, y + YearWheel::kSpace * r - wheel.offset, wheel.row_text(r, year), "fnt_age",
                     r == wheel.age ? frame::c_black : kGrey, 1, 1);
  // Without this reset, later drawing would go through the cut-out shader as well.
  b.set_shader(-1);
}

}  // namespace services
