/*
 * Passes a touch to drop() on the first prize_claw_controller, and does nothing when the world has
 * none.
 */
#include "menus/claw/claw_btn_down.h"

#include "frame/draw/draw.h"
#include "menus/claw/prize_claw_controller.h"
#include "runtime/core/World.h"

namespace menus::claw {

void claw_btn_down::on_create() {
  mtObj::on_create();
  sprite_index = frame::sprite_named(world(), "spr_claw_btn_down");
}

void claw_btn_down::touch_down() {
  if (auto* controller = world().first<prize_claw_controller>()) controller->drop();
}

}  // namespace menus::claw
