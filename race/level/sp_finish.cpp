/*
 * Watches for the player's car reaching the line and ends the race once. The active flag carries
 * the state: while it is set, each step compares the car's x with the line's; clearing it starts
 * the camera's glide and tells resume_race to leave the pedal hints off. What follows the finish
 * is left to the controller's timer.
 */
#include "race/level/sp_finish.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "race/hud/pedal.h"
#include "race/level/CarLinks.h"
#include "race/level/race_particles.h"
#include "race/level/terrain_controller.h"
#include "runtime/core/World.h"

namespace race {

namespace {

constexpr double kFinishDepth = 10;

}  // namespace

void finish_front::on_create() { sprite_index = frame::sprite_named(world(), "spr_finish_front"); }

void finish_front::on_draw() { frame::draw_self_image(*this); }

void sp_finish::on_create() {
  active = 1;
  inited = 0;
  rt::World& w = world();
  picture_ = frame::sprite_named(w, "spr_finish");
  balloons_ = frame::sprite_named(w, "spr_finish_decor_balloons");
  cups_ = frame::sprite_named(w, "spr_finish_decor_cups");
  gifts_ = frame::sprite_named(w, "spr_finish_decor_gifts");
  // Made before depth is overwritten, so the front post gets the depth the line was spawned with
  // while the line itself moves to 10.
  w.create<finish_front>(x + 188, y, depth);
  depth = kFinishDepth;
}

void sp_finish::on_step() {
  if (active) {
    const rt::Instance* car = world().find(world().state<frame::FrameState>().player_car_id);
    if (car && car->x >= x) player_finished();
  }
  // Not an else branch: the camera starts moving in the same step in which the car arrives.
  if (!active) move_camera();
}

void sp_finish::player_finished() {
  rt::World& w = world();
  // Clearing the flag keeps the next step, with the car still past the line, from ending the race
  // again.
  active = 0;
  w.each<pedal>([](pedal& p) { p.stop_hints(); });
  const auto& links = w.state<CarLinks>();
  each_race_car(w, [&](rt::Instance& car) {
    if (links.move_lock) links.move_lock(car, 1);
  });
  w.each<terrain_controller>(
      [&](terrain_controller& c) { c.timers[terrain_controller::kFinishTimer] = 3 * w.fps(); });
  throw_confetti(w, x, y);
  frame::snd(w, 23);
  frame::snd(w, 26);
}

// Also while paused: the view comes to rest centred 200 px above the line.
void sp_finish::move_camera() {
  rt::View& v = world().view();
  // Covers a tenth of the remaining way each step, so a gap of 100 px shrinks to 90, then 81, and
  // the camera slows as it arrives.
  v.camera_x += (x - v.camera_w / 2 - v.camera_x) * 0.1;
  v.camera_y += (y - 200 - v.camera_h / 2 - v.camera_y) * 0.1;
}

void sp_finish::on_draw() {
  rt::World& w = world();
  frame::draw_sprite_ext(w, picture_, 0, x, y, 1, 1, 0, frame::c_white, 1);
  frame::draw_sprite_ext(w, balloons_, 0, x - 175, y, 1, 1, 0, frame::c_white, 1);
  frame::draw_sprite_ext(w, cups_, 0, x - 175, y, 1, 1, 0, frame::c_white, 1);
  frame::draw_sprite_ext(w, gifts_, 0, x + 80, y, 1, 1, 0, frame::c_white, 1);
}

}  // namespace race
