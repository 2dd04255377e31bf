/*
 * Draws the window's button with its localised caption and turns a click into a touch on the
 * pop-up's veil, so one closing path serves both.
 */
#include "menus/vehicles/no_money_btn.h"

#include "frame/draw/draw.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/text/text_images.h"
#include "localisation/text/ui_texts.h"
#include "menus/common/Geometry.h"
#include "runtime/core/World.h"

namespace menus {

void no_money_btn::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  rt::World& w = world();
  sprite_index = frame::sprite_named(w, "spr_no_money_btn");
  double bw = 0, bh = 0;
  sprite_size(w, sprite_index, bw, bh);
  // The caption gets 90% of the button's width, so a sprite 200 wide passes 180.
  caption = frame::_text_to_sprite(w, localisation::get_text(w, "car_menu_no_coins"), 20, frame::kCaptionStyle,
                                   static_cast<int>(0.9 * bw));
}

void no_money_btn::click() {
  world().each<frame::screen_locker>([](frame::screen_locker& v) { v.touch_down(); });
}

void no_money_btn::on_draw() {
  frame::draw_self_image(*this);
  // A negative id means there is no caption sprite to draw.
  if (caption.id() >= 0)
    frame::draw_sprite_ext(world(), caption.id(), 0, x, y, image_xscale, image_yscale, 0, frame::c_white, 1);
}

}  // namespace menus
