/*
 * Draws the object as its own current picture, nothing more.
 */
#include "race/terrain/race_spr.h"

#include "frame/draw/draw.h"

namespace race {

void race_spr::on_draw() { frame::draw_self_image(*this); }

}  // namespace race
