/*
 * Runs a button's press from touch to click. press() starts it and disables the other buttons,
 * advance_press() moves it on by one step at a time, and at the end the buttons are enabled again
 * and this one gets kClick. btn_pos is the clock of the press, with 0 meaning that none is
 * running.
 */
#include "frame/buttons/btn.h"

#include <algorithm>
#include <cmath>

#include "frame/sound/sound.h"
#include "frame/view/align_ui.h"
#include "runtime/core/Real.h"
#include "runtime/core/World.h"

namespace frame {

void enable_all_buttons(rt::World& world) {
  world.each<btn>([](btn& b) { b.mt_enable = 1; });
}

bool any_button_frozen(rt::World& world) {
  bool frozen = false;
  world.each<btn>([&](btn& b) { frozen |= b.btn_frozen == 1; });
  return frozen;
}

void btn::on_create() {
  mtObj::on_create();
  spr = -4;
  col = 0xFFFFFF;
  btn_pos = 0;
  btn_frozen = 0;
  btn_start_scale = 0;
  btn_end_scale = 0;
  btn_delta_pos = 0.1;
  btn_auto_align = 1;
  btn_align_type = 0;
}

// A button destroyed in mid-press never reaches the end of advance_press, so the others are
// enabled here.
void btn::on_destroy() { enable_all_buttons(world()); }

void btn::on_step() { advance_press(); }

void btn::on_room_start() {
  if (btn_auto_align == 1) align_ui(*this, btn_align_type);
}

void btn::on_user(int n) {
  if (n == kClick) click();
}

void btn::touch_down() { press(); }

void btn::press() {
  if (btn_frozen == 1) return;
  if (btn_pos == 0) {
    snd(world(), 8);
    btn_pos = btn_delta_pos;
    btn_start_scale = image_xscale;
    btn_end_scale = btn_start_scale * 0.95;
    btn_frozen = 1;
  }
  world().each<btn>([this](btn& b) {
    if (&b != this) b.mt_enable = 0;
  });
}

void btn::advance_press() {
  if (btn_pos == 0) return;
  btn_pos = std::clamp(btn_pos + btn_delta_pos, 0.0, 1.0);
  // k goes 1, 0, 1 as btn_pos goes 0, 0.5, 1: a start scale of 1 gives 0.95 at 0.5 and 1 again at
  // the end.
  double k = std::fabs(2 * btn_pos - 1);
  image_xscale = btn_end_scale + (btn_start_scale - btn_end_scale) * k;
  image_yscale = image_xscale;
  if (rt::real_equal(btn_pos, 1)) {
    // The press state is cleared before the click goes out, since the action may change the room.
    btn_pos = 0;
    enable_all_buttons(world());
    btn_frozen = 0;
    user_event(kClick);
  }
}

}  // namespace frame
