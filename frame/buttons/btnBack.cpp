/*
 * Leaves the screen through room_goto_ext for a target picked once, at creation, from the current
 * room. A touch reaches click() through the press animation, the back key at once. The image is
 * drawn in the room pass or the GUI pass, whichever mt_gui selects.
 */
#include "frame/buttons/btnBack.h"

#include "frame/FrameLinks.h"
#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "runtime/core/World.h"

namespace frame {

void btnBack::on_create() {
  btn::on_create();
  rt::World& w = world();
  mt_gui = 0;
  track_back_key = 1;
  target = room::menu;
  sprite_index = sprite_named(w, "spr_btnBack");
  image_xscale = image_yscale = 0.75;
  if (w.room() == room::map_choose) target = room::vehicle_choose;
  if (w.room() == room::map_choose || w.room() == room::vehicle_choose) {
    sprite_index = sprite_named(w, "spr_vehicle_choose_btn_back");
    image_xscale = image_yscale = 1;
    depth = -10;
  }
}

void btnBack::on_draw() {
  if (mt_gui != 1) draw_self_image(*this);
}

void btnBack::on_gui_draw() {
  if (mt_gui == 1) draw_self_image(*this);
}

void btnBack::click() { room_goto_ext(world(), target, kCrossFade, true); }

void btnBack::back_key_event() {
  auto& popup_open = world().state<FrameLinks>().no_money_popup_open;
  // While the pop-up is open the key does not leave the screen; an empty hook counts as no pop-up.
  if (popup_open && popup_open(world())) return;
  user_event(kClick);
}

}  // namespace frame
