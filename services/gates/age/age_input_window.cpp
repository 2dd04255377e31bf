/*
 * Runs the age gate from the request to the change of room. The start flag carries the state:
 * while it is 1 the box blinks with "----" and confirming opens the year list; the list sets age
 * and then clears start, after which confirming stores the age and leaves. The window creates its
 * confirm button, link and list, keeps them by id and destroys them with itself. Sound paused at
 * creation is resumed in confirm.
 */
#include "services/gates/age/age_input_window.h"

#include <cmath>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/logging.h"
#include "frame/sound/sound.h"
#include "frame/text/text_images.h"
#include "frame/view/sprite_geometry.h"
#include "platform/clock.h"
#include "runtime/core/World.h"
#include "services/ServicesState.h"
#include "services/ads/age_report.h"
#include "services/analytics/send_event.h"
#include "services/gates/age/age_input_confirm.h"
#include "services/gates/age/age_input_link.h"
#include "services/gates/age/age_input_list.h"
#include "services/gates/age/age_texts.h"
#include "services/gates/age_input_controller.h"

namespace services {

namespace {

constexpr double kBoxLineWidth = 5;

void thick_line(rt::World& w, double x1, double x2, double y, double width) {
  frame::draw_rectangle_alpha(w, x1, y - width / 2, x2, y + width / 2, frame::c_black, 1);
}

}  // namespace

void age_input_window::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  frame::sound_pause_all(w);
  frame::sd(w, "AGE WINDOW");
  send_event(w, "ads_counter", {"age_gate", "age_request"});
  press = 0;
  start = 1;
  blink_c = 0;
  age = 0;
  wind_x_size = 150;
  wind_y_size = 100;
  sprite_index = frame::sprite_named(w, "spr_age_white_mask");
  image_xscale = 900;
  image_yscale = 500;
  const std::string& code = w.state<frame::FrameState>().current_mod;
  text_str = frame::_text_to_sprite(w, get_age_loc_text1(code, 0), 30, frame::kCaptionStyle, 800);

  auto& button = w.create<age_input_confirm>(x, y + 140, depth - 1);
  button.text = frame::_text_to_sprite(w, get_age_loc_text1(code, 1), 30, frame::kCaptionStyle, 300);
  confirm_button = button.id();

  auto& privacy = w.create<age_input_link>(x, y, depth - 1);
  privacy.link_init(get_age_loc_text1(code, 2));
  const auto& s = w.state<frame::FrameState>();
  const auto info = frame::image_info(w, privacy.sprite_index);
  // The link is placed only now because its width is known after link_init. Half the width is
  // added to the 20 margin: a picture 200 wide goes to view_x + 120. Without image data the half
  // width counts as 0.
  privacy.y = std::round(s.view_y + 20);
  privacy.x = std::round(s.view_x + 20 + (info ? info->width / 2.0 : 0));
  link = privacy.id();
}

void age_input_window::on_destroy() {
  // A list that was never opened or has already closed is simply not found and is skipped.
  for (rt::InstanceId part : {list, confirm_button, link})
    if (rt::Instance* i = world().find(part)) i->destroy();
}

void age_input_window::on_step() {
  // At 0.2 a step, one full blink in on_draw takes about 31 steps.
  if (start == 1) blink_c += 0.2;
}

void age_input_window::touch_down() {
  if (press != 0) return;
  // The mask takes touches across the window, but only the area within 150 sideways and 100 up or
  // down of the centre opens the list.
  if (std::fabs(mt_mouse_x - x) > wind_x_size || std::fabs(mt_mouse_y - y) > wind_y_size) return;
  press = 1;
  open_list();
}

void age_input_window::open_list() {
  // One list at a time; once it has destroyed itself its old id finds nothing and a new one can
  // open.
  if (world().find(list)) return;
  auto& l = world().create<age_input_list>(x, y, depth - 2);
  // This must follow create, whose on_create puts the wheel on its default year. It brings a
  // reopened list back to the age chosen before.
  if (start == 0) l.wheel.set_start_year(age);
  l.window = id();
  list = l.id();
}

void age_input_window::confirm() {
  rt::World& w = world();
  // Age 0 cannot stand for "nothing chosen", so the flag is tested instead.
  if (start == 1) {
    open_list();
    return;
  }
  // The age is in the shared state before on_age_confirmed runs, so code reached from there can
  // already read it.
  w.state<ServicesState>().confirmed_age = age;
  on_age_confirmed(w, age);
  frame::sound_resume_all(w);
  const auto* controller = w.first<age_input_controller>();
  // The menu room comes from the controller if there is one, otherwise it is room 12.
  w.goto_room(controller ? controller->NameRoomMenu : 12);
  destroy();
}

void age_input_window::on_draw() {
  rt::World& w = world();
  // The backdrop fills the visible area: the stretched one-pixel mask is only the touch area.
  const auto& s = w.state<frame::FrameState>();
  frame::draw_rectangle_alpha(w, s.view_x, s.view_y, s.view_x + s.game_width, s.view_y + s.game_height,
                              frame::c_white, 1);
  thick_line(w, x - 80, x + 78, y - 51, kBoxLineWidth);
  thick_line(w, x - 80, x + 78, y + 50, kBoxLineWidth);
  // The sine runs from -1 to 1, so the box's opacity swings between 0 and 1; a chosen year stays
  // fully opaque.
  const double alpha = start == 1 ? 0.5 + 0.5 * std::sin(blink_c) : 1;
  frame::draw_sprite_ext(w, frame::sprite_named(w, "spr_age_select"), 0, x, y, 1, 1, 0, frame::c_white, alpha);
  frame::draw_sprite_ext(w, text_str.id(), 0, x, y - 180, 1, 1, 0, frame::c_black, 1);
  // The age is turned back into a year: 30 in the calendar year 2020 shows 1990.
  const std::string shown = start == 1 ? "----" : std::to_string(sdk::calendar_year(w) - age);
  frame::draw_text(w, x, y, shown, "fnt_age", frame::c_black, 1, 1);
}

}  // namespace services
