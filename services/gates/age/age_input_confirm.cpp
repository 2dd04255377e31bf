/*
 * Plays a short shrink-and-return animation on a touch and calls the window's confirm when it
 * ends. touch_down starts the run and disables the btn instances, on_step advances it, and btn_pos
 * is 0 whenever no run is under way.
 */
#include "services/gates/age/age_input_confirm.h"

#include <algorithm>
#include <cmath>

#include "frame/buttons/btn.h"
#include "frame/draw/draw.h"
#include "runtime/core/Real.h"
#include "runtime/core/World.h"
#include "services/gates/age/age_input_window.h"

namespace services {

void age_input_confirm::on_create() {
  mtObj::on_create();
  btn_pos = 0;
  btn_frozen = 0;
  btn_delta_pos = 0.1;
  sprite_index = frame::sprite_named(world(), "spr_age_button");
}

// Covers a button destroyed in mid-press, which would otherwise leave the other buttons disabled.
void age_input_confirm::on_destroy() { frame::enable_all_buttons(world()); }

void age_input_confirm::touch_down() {
  // A second touch during the run would take the shrunken scale as the new start scale.
  if (btn_frozen == 1) return;
  btn_pos = btn_delta_pos;
  btn_start_scale = image_xscale;
  btn_end_scale = 0.95 * btn_start_scale;
  btn_frozen = 1;
  world().each<frame::btn>([](frame::btn& b) { b.mt_enable = 0; });
}

void age_input_confirm::on_step() {
  if (btn_pos == 0) return;
  btn_pos = std::min(btn_pos + btn_delta_pos, 1.0);
  // The scale falls to 0.95 of its start at btn_pos 0.5 and is back in full at 1.
  image_xscale = image_yscale = btn_end_scale + (btn_start_scale - btn_end_scale) * std::fabs(2 * btn_pos - 1);
  // Adding up 0.1 in doubles reaches 0.9999999999999999, so an exact test would end the press a
  // step late.
  if (!rt::real_equal(btn_pos, 1)) return;
  btn_pos = 0;
  frame::enable_all_buttons(world());
  btn_frozen = 0;
  // The click comes last, since the window's confirm may destroy this button.
  click();
}

void age_input_confirm::click() {
  if (auto* window = world().first<age_input_window>()) window->confirm();
}

void age_input_confirm::on_draw() {
  frame::draw_self_image(*this);
  frame::draw_sprite_ext(world(), text.id(), 0, x, y, image_xscale, image_yscale, 0, frame::c_black, 1);
}

}  // namespace services
