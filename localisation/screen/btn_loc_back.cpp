/*
 * Shows the back button while a language is set and routes both a touch and the back key through
 * click(), which either cancels a running download or leaves for the menu. Visibility is read
 * again from current_mod each step, so it follows the language without being told.
 */
#include "localisation/screen/btn_loc_back.h"

#include "frame/FrameState.h"
#include "frame/dialogs/dlg.h"
#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "localisation/language/languages.h"
#include "localisation/screen/lang_control.h"
#include "runtime/core/World.h"

namespace localisation {

namespace {

bool no_language(rt::World& world) { return world.state<frame::FrameState>().current_mod == kNoLanguage; }

}  // namespace

void btn_loc_back::on_create() {
  btn::on_create();
  track_back_key = 1;
  sprite_index = frame::sprite_named(world(), "spr_btnBack");
  image_xscale = image_yscale = 0.75;
  visible = !no_language(world());
}

void btn_loc_back::on_step() {
  btn::on_step();
  visible = !no_language(world());  // hidden, it takes no touch either
}

void btn_loc_back::click() {
  rt::World& w = world();
  // back_key_event() calls this directly, so being hidden is not enough to stop it while no
  // language is set.
  if (no_language(w)) return;
  auto* control = w.the<lang_control>();
  if (control && control->load == 1) {
    control->cancel_download();
    return;
  }
  frame::room_goto_ext(w, frame::room::menu, frame::kCrossFade, true);
}

void btn_loc_back::back_key_event() {
  // The press that closes an open dialog leaves the screen as it is.
  if (frame::seen_at_press<frame::dlg>(world())) return;
  click();
}

}  // namespace localisation
