#include "menus/menu/lang_menu.h"

#include <cctype>
#include <string>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "menus/common/NumberText.h"
#include "menus/menu/parental_gate.h"
#include "runtime/core/World.h"

namespace menus {

void lang_menu::on_create() {
  btn::on_create();
  sprite_index = frame::sprite_named(world(), "spr_lang_menu");
  // Placed at the menu's design point, it stands a little further in from the edge.
  x -= 32;
}

void lang_menu::click() { ask_parental_gate(*this); }

void lang_menu::on_user(int n) {
  btn::on_user(n);
  if (n == kGatePassed) frame::room_goto_ext(world(), frame::room::langSel, frame::kCrossFade, true);
}

void lang_menu::on_draw() {
  frame::draw_self_image(*this);
  std::string code = world().state<frame::FrameState>().current_mod;
  if (code == "XX") code = "en";
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  draw_text_centred(world(), x, y, code, "fnt_default", image_xscale, frame::c_white, image_alpha);
}

}  // namespace menus
