/*
 * Passes a click, whether it comes from the button or from the back key, on to pause_race, and
 * draws itself in the GUI pass.
 */
#include "race/hud/btn_pause.h"

#include "frame/draw/draw.h"
#include "race/hud/race_pause.h"

namespace race {

void btn_pause::on_create() {
  btn::on_create();
  mt_gui = 1;
  btn_auto_align = 0;
  track_back_key = 1;
  sprite_index = frame::sprite_named(world(), "spr_btn_pause");
}

void btn_pause::on_gui_draw() { frame::draw_self_image(*this); }

void btn_pause::click() { pause_race(world()); }

}  // namespace race
