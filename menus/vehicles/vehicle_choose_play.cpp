/*
 * Places the play button in the view's bottom right corner and leads to the terrain room. It
 * writes no progress, so the stored car stays as it was.
 */
#include "menus/vehicles/vehicle_choose_play.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "menus/common/Geometry.h"
#include "runtime/core/World.h"

namespace menus {

void vehicle_choose_play::on_create() {
  btn::on_create();
  btn_auto_align = 0;
  rt::World& w = world();
  sprite_index = frame::sprite_named(w, "spr_vehicle_choose_play");
  double pw = 0, ph = 0;
  sprite_size(w, sprite_index, pw, ph);
  const auto& s = w.state<frame::FrameState>();
  // The controller creates the button at 0, 0, so its real place is set here.
  x = s.view_x_2 - 5 - pw / 2;
  y = s.view_y_2 - 5 - ph / 2;
}

void vehicle_choose_play::click() {
  frame::room_goto_ext(world(), frame::room::terrain_room, frame::kCrossFade, true);
}

}  // namespace menus
