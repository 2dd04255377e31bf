/*
 * Covers the view with a rectangle whose depth is 10 below the lowest depth found at its creation,
 * and passes presses on to obj.
 */
#include "frame/dialogs/screen_locker.h"

#include <algorithm>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "runtime/core/World.h"

namespace frame {

void screen_locker::on_create() {
  mtObj::on_create();
  const auto& s = world().state<FrameState>();
  x = s.view_x;
  y = s.view_y;
  width = s.game_width;
  height = s.game_height;
  // Other instances at 0 and -50 give the veil -60; with no others it gets 999989.
  double least = 999999;
  world().each<rt::Instance>([&](rt::Instance& i) {
    if (&i != this) least = std::min(least, i.depth);
  });
  depth = least - 10;
  obj = rt::kNoInstance;
  ev = 0;
}

std::optional<Box> screen_locker::mask_box() const { return Box{x, y, x + width, y + height}; }

bool screen_locker::hit_test(double px, double py) const { return mask_box()->contains(px, py); }

void screen_locker::touch_down() {
  if (obj == rt::kNoInstance) return;
  // The id is looked up at each press, so a target no longer found is skipped.
  if (rt::Instance* target = world().find(obj)) target->user_event(ev);
}

void screen_locker::draw_veil() { draw_rectangle_alpha(world(), x, y, x + width, y + height, c_black, 0.6); }

void screen_locker::on_draw() {
  if (mt_gui != 1) draw_veil();
}

}  // namespace frame
