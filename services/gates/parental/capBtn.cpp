/*
 * Draws one answer and passes its number on when clicked.
 */
#include "services/gates/parental/capBtn.h"

#include "frame/draw/draw.h"
#include "runtime/core/World.h"
#include "services/gates/parental/captcha_dialog.h"

namespace services {

void capBtn::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  sprite_index = frame::sprite_named(world(), "spr_capBtn");
}

void capBtn::on_draw() {
  frame::draw_self_image(*this);
  frame::draw_text_scaled(world(), x, y, ind, "fnt_numbers", frame::c_white, 1, 1, image_xscale * 0.8, image_alpha);
}

void capBtn::click() {
  // The gate is looked up by id at each click, so one already gone is skipped.
  auto* g = dynamic_cast<captcha_dialog*>(world().find(gate));
  if (!g || !g->alive()) return;
  // otvet must be set before kCheck, which compares it with the sum.
  g->otvet = num;
  g->user_event(captcha_dialog::kCheck);
}

}  // namespace services
