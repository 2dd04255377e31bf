/*
 * Loads the room's backdrop and draws it about the room's centre, at a scale that follows the
 * camera's size.
 */
#include "menus/claw/prize_claw_bg.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/draw/image_cache.h"
#include "runtime/core/World.h"

namespace menus::claw {

void prize_claw_bg::on_create() {
  sprite_index = frame::loadSprite(world(), "background/spr_prize_claw_bg.png", "spr_prize_claw_bg");
}

void prize_claw_bg::on_draw() {
  rt::World& w = world();
  const auto& fs = w.state<frame::FrameState>();
  const auto* room = w.current_room();
  const double cx = room ? room->width / 2.0 : 512, cy = room ? room->height / 2.0 : 287.5;
  // With the camera 1.3 times the game's size the picture is drawn at 1.3, and it comes down to 1
  // as the view closes in.
  frame::draw_sprite_ext(w, sprite_index, 0, cx, cy, w.view().camera_w / fs.game_width,
                         w.view().camera_h / fs.game_height, 0, frame::c_white, 1);
}

}  // namespace menus::claw
