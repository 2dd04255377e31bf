/*
 * Draws a season's title over its frame picture and slides both toward a target that the map
 * controller moves.
 */
#include "menus/maps/map_choose_cur_season_text.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "menus/common/Geometry.h"
#include "menus/common/NumberText.h"
#include "runtime/core/World.h"

namespace menus {

void map_choose_cur_season_text::on_create() {
  image_speed = 0;
  target_x = rest_x = start_drag_x = x;
}

void map_choose_cur_season_text::shift_rest(double dx) {
  rest_x += dx;
  // Setting the target from the rest place, not adding to it, discards any drag offset.
  target_x = rest_x;
}

void map_choose_cur_season_text::on_draw() {
  x = ease(x, target_x, 0.4 * world().state<frame::FrameState>().fps_coef);
  frame::draw_self_image(*this);
  draw_text_centred(world(), x, y, text, "fnt_default", 1);
}

}  // namespace menus
