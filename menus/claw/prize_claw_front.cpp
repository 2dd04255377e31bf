/*
 * Gives the machine's front its picture; it has no other behaviour here.
 */
#include "menus/claw/prize_claw_front.h"

#include "frame/draw/draw.h"

namespace menus::claw {

void prize_claw_front::on_create() { sprite_index = frame::sprite_named(world(), "spr_prize_claw_front"); }

}  // namespace menus::claw
