/*
 * Seats a driver figure and its separate arm on a race car and keeps the two acting as one. The
 * figure leads: place() derives its position from the car, on_end_step() copies position, angle
 * and pause state to the arm, and switch_to() gives both the same animation. Figure, arm and car
 * are tied by instance ids looked up at each use, so a link whose instance is gone is skipped.
 * animate() picks the animation while driving, on_animation_end() the one after a finished one.
 */
#include "race/drivers/car_driver.h"

#include <cmath>
#include <numbers>

#include "frame/FrameState.h"
#include "frame/sound/sound.h"
#include "race/RaceState.h"
#include "race/car/enemy_car.h"
#include "race/car/race_car.h"
#include "race/drivers/car_driver_arm.h"
#include "race/drivers/driver_animation.h"
#include "runtime/core/World.h"
#include "runtime/physics/Body.h"
#include "runtime/skeleton/Skeleton.h"

namespace race {

namespace {

constexpr double kMix = 0.25;

// Every change between the three animations cross-fades, except idle straight into the tease.
void set_up_skeleton(rt::Instance& inst, int sprite) {
  inst.sprite_index = sprite;
  const std::pair<const char*, const char*> mixed[] = {
      {kIdle, kRides}, {kRides, kIdle}, {kRides, kOvertaking}, {kOvertaking, kRides}, {kOvertaking, kIdle}};
  for (const auto& [from, to] : mixed) rt::skeleton_set_mix(inst, from, to, kMix);
  rt::skeleton_set_animation(inst, kIdle);
}

// An index outside 0..2 falls back to the first picture: -1 and 3 both give pictures[0].
int picture(const std::array<int, 3>& pictures, int driver_ind) {
  return driver_ind >= 0 && driver_ind < 3 ? pictures[static_cast<std::size_t>(driver_ind)] : pictures[0];
}

}  // namespace

car_driver& car_driver::make(race_car& car) {
  rt::World& w = car.world();
  const auto& fs = w.state<frame::FrameState>();
  auto& figure = w.create<car_driver>(car.x, car.y, car.depth - 1);
  set_up_skeleton(figure, picture(fs.drivers_arr, car.driver_ind));
  auto& hand = w.create<car_driver_arm>(car.x, car.y, car.depth + 1);
  set_up_skeleton(hand, picture(fs.drivers_hands_arr, car.driver_ind));
  figure.arm = hand.id();
  figure.car = car.id();
  // Needs both ids set first, since it finds the car by id and then moves the arm along.
  figure.place();
  return figure;
}

void car_driver::on_destroy() {
  if (auto* a = world().find(arm)) a->destroy();
}

void car_driver::place() {
  const auto* c = dynamic_cast<race_car*>(world().find(car));
  if (!c) return;
  // The seat is a polar offset that turns with the car; y is subtracted because screen y grows
  // downwards. With driver_len 50, driver_dir 90 and an unturned car the figure sits 50 above the
  // car's origin; turn the car by 90 and it sits 50 to the left.
  const double a = (c->driver_dir + c->image_angle) * std::numbers::pi / 180;
  x = c->x + c->driver_len * std::cos(a);
  y = c->y - c->driver_len * std::sin(a);
  image_angle = c->image_angle;
  on_end_step();
}

void car_driver::on_end_step() {
  follow_pause();
  if (auto* a = world().find(arm)) {
    a->x = x;
    a->y = y;
    a->image_angle = image_angle;
  }
}

// A paused race holds every figure and arm still, and they play on from there.
void car_driver::follow_pause() {
  const double speed = world().state<RaceState>().pause ? 0 : 1;
  image_speed = speed;
  if (auto* a = world().find(arm)) a->image_speed = speed;
}

void car_driver::on_draw() { draw_self(); }

std::string car_driver::animation() { return rt::skeleton_animation(*this); }

void car_driver::switch_to(const std::string& name) {
  rt::skeleton_set_animation(*this, name);
  if (auto* a = world().find(arm)) rt::skeleton_set_animation(*a, name);
}

// The length of the velocity vector, so direction does not matter: (-3, 4) gives 5. Without a car
// or body it is 0, which counts as standing still.
double car_driver::car_speed() const {
  const auto* c = dynamic_cast<race_car*>(world().find(car));
  const rt::Body* b = c ? c->body() : nullptr;
  return b ? std::hypot(b->velocity_x(), b->velocity_y()) : 0;
}

void car_driver::animate() {
  const auto* c = dynamic_cast<race_car*>(world().find(car));
  if (!c) return;
  DriverMoment m;
  m.current = animation();
  m.player = c->id() == world().state<frame::FrameState>().player_car_id;
  // The check also records this frame's positions, so it must run once a step: a second call would
  // compare the frame with itself and find nothing. Opponents' drivers skip it through the short
  // circuit.
  m.overtook = m.player && overtook_since_last_frame(*c);
  m.speed = car_speed();
  m.throttle = c->throttle;
  const std::string next = driver_step_animation(m);
  if (next.empty()) return;
  if (next == kOvertaking && !frame::sound_is_playing(world(), kTongueSound)) frame::snd(world(), kTongueSound);
  switch_to(next);
}

void car_driver::on_animation_end() {
  const std::string next = driver_end_animation(animation(), car_speed());
  if (!next.empty()) switch_to(next);
}

// Whether some opponent that stood level with or ahead of the player a frame ago is behind now.
bool car_driver::overtook_since_last_frame(const race_car& player) {
  bool passed = false;
  std::vector<std::pair<rt::InstanceId, double>>& now = opponents_now_;
  now.clear();
  world().each<enemy_car>([&](enemy_car& e) {
    now.emplace_back(e.id(), e.x);
    // Recorded before this test, so that the next frame knows the opponents ahead too. The first
    // call has nothing to compare with and only records. An opponent going from 500 to 505 while
    // the player goes from 490 to 510 counts as passed.
    if (!seen_ || e.x >= player.x) return;
    for (const auto& [id, before] : opponents_before_)
      if (id == e.id() && before >= player_x_before_) passed = true;
  });
  opponents_before_.swap(now);
  player_x_before_ = player.x;
  seen_ = true;
  return passed;
}

}  // namespace race
