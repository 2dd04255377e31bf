/*
 * Measures how much of the stretch between the car's starting x and the finish line's x has been
 * driven, and draws it as a filled bar with a cursor. The stretch is fixed once in on_create, so
 * the car and the finish line must exist before the bar is made.
 */
#include "race/hud/road_progress_bar.h"

#include <algorithm>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "race/level/sp_finish.h"
#include "runtime/core/World.h"

namespace race {

void road_progress_bar::on_create() {
  rt::World& w = world();
  auto& s = w.state<frame::FrameState>();
  bar_ = frame::sprite_named(w, "spr_progress_bar");
  cursor_ = frame::sprite_named(w, "spr_progress_bar_cursor");
  if (auto info = frame::image_info(w, bar_)) {
    width_ = info->width;
    height_ = info->height;
  }
  x = s.game_width / 2 - width_ / 2;
  y = s.game_height - 50;
  const rt::Instance* car = w.find(s.player_car_id);
  const sp_finish* line = w.first<sp_finish>();
  points = {car ? car->x : 0, line ? line->x : 0};
  total_length = points[1] - points[0];
  percent = 0;
}

void road_progress_bar::update_percent() {
  const rt::Instance* car = world().find(world().state<frame::FrameState>().player_car_id);
  // Without a car or a stretch to divide by, the last percent stands. From 500 to 10500, a car at
  // 3000 gives 0.25; one that rolls back to 400 gives -0.01, clamped to 0.
  if (!car || total_length == 0) return;
  percent = std::clamp((car->x - points[0]) / total_length, 0.0, 1.0);
}

// The percent is taken here, once a frame after the step, so the opponents' law reads the
// value of the frame before.
void road_progress_bar::on_gui_draw() {
  rt::World& w = world();
  frame::draw_sprite_ext(w, bar_, 0, x, y, 1, 1, 0, frame::c_white, 1);
  if (!w.find(w.state<frame::FrameState>().player_car_id)) return;
  update_percent();
  const double filled = width_ * percent;
  if (filled > 0) frame::draw_sprite_part(w, bar_, 1, 0, 0, filled, height_, x, y);
  frame::draw_sprite_ext(w, cursor_, 0, x + filled, y, 1, 1, 0, frame::c_white, 1);
}

}  // namespace race
