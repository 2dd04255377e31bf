/*
 * Sets up the replay button's picture and size, and restarts the room on a click. The base class
 * is set up first, so the values given here stand.
 */
#include "menus/claw/prize_claw_play_again_btn.h"

#include "frame/draw/image_cache.h"
#include "runtime/core/World.h"

namespace menus::claw {

void prize_claw_play_again_btn::on_create() {
  btn::on_create();
  sprite_index = frame::loadSprite(world(), "UI/dlg/spr_replay_button.png", "spr_replay_button");
  image_xscale = image_yscale = 0.66;
  btn_auto_align = 0;
}

void prize_claw_play_again_btn::click() { world().restart_room(); }

}  // namespace menus::claw
