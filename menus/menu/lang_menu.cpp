#include "menus/menu/lang_menu.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/text/text_images.h"
#include "frame/view/sprite_geometry.h"
#include "localisation/language/languages.h"
#include "menus/menu/parental_gate.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

constexpr int kNameSize = 24;
constexpr double kNameDy = -5;
constexpr double kNameHeight = 0.5;  // of the button's height: one line
// The picture's size when it cannot be asked (no renderer).
constexpr double kButtonSize[2] = {220, 84};

}  // namespace

void lang_menu::on_create() {
  btn::on_create();
  rt::World& w = world();
  sprite_index = frame::sprite_named(w, "spr_lang_menu");
  // Placed at the menu's design point, it stands a little further in from the edge.
  x -= 32;
  make_name_image();
}

// On one line in the room right of the globe, a size smaller where a long name needs it.
void lang_menu::make_name_image() {
  rt::World& w = world();
  const auto picture = frame::image_info(w, sprite_index);
  const double width = picture ? picture->width : kButtonSize[0];
  const double height = picture ? picture->height : kButtonSize[1];
  const auto name = localisation::get_lang_name(w.state<frame::FrameState>().current_mod);
  text_spr = frame::tuvra_resize(w, kNameSize, name, frame::kCaptionStyle,
                                 static_cast<int>((kNameRight - kNameLeft) * width),
                                 static_cast<int>(kNameHeight * height));
  frame::text_sprite_align(w, text_spr.id(), 1, 1);
}

double lang_menu::name_x() {
  const auto picture = frame::image_info(world(), sprite_index);
  const double width = picture ? picture->width : kButtonSize[0];
  return x + ((kNameLeft + kNameRight) / 2 - 0.5) * width * image_xscale;
}

void lang_menu::click() { ask_parental_gate(*this); }

void lang_menu::on_user(int n) {
  btn::on_user(n);
  if (n == kGatePassed) frame::room_goto_ext(world(), frame::room::langSel, frame::kCrossFade, true);
}

// The name follows the press animation at the button's scale.
void lang_menu::on_draw() {
  frame::draw_self_image(*this);
  frame::draw_sprite_ext(world(), text_spr.id(), 0, name_x(), y + kNameDy, image_xscale, image_yscale, 0,
                         frame::c_white, image_alpha);
}

}  // namespace menus
