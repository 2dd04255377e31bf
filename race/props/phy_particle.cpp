/*
 * Makes debris pieces as round bodies that keep their full picture for a while, then fade out and
 * destroy themselves. launch builds a piece with make and sends it off with push, adding a random
 * kick to the player's car's velocity. The timer only raises destroy_; the fading happens in
 * on_step.
 */
#include "race/props/phy_particle.h"

#include <algorithm>
#include <cmath>

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "race/car/race_car.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

namespace {

constexpr double kRadiusWithoutPicture = 10;

double circle_radius(rt::World& world, int sprite, phy_particle::Fit fit) {
  const auto info = frame::image_info(world, sprite);
  if (!info) return kRadiusWithoutPicture;
  // A 40 by 16 picture gets radius 20 by its larger side and 8 by its smaller one.
  const int side = fit == phy_particle::Fit::larger_side ? std::max(info->width, info->height)
                                                         : std::min(info->width, info->height);
  return std::max(1.0, side / 2.0);
}

}  // namespace

void phy_particle::on_create() {
  destroy_ = 0;
  image_alpha = 1;
  image_speed = 0;
  // The timer counts steps, so the time in seconds is multiplied by the frame rate.
  timers[0] = static_cast<int>(std::lround(world().fps() * kWholeSeconds));
}

void phy_particle::on_timer(int timer) {
  if (timer == 0) destroy_ = 1;
}

void phy_particle::on_step() {
  if (!destroy_) return;
  image_alpha -= kFadePerStep;
  // Repeated subtraction may leave a tiny remainder instead of exactly 0, which would cost an
  // extra step.
  if (image_alpha <= 1e-9) destroy();
}

void phy_particle::on_draw() { frame::draw_self_image(*this); }

phy_particle& phy_particle::make(rt::World& world, int sprite, double at_x, double at_y, double at_depth, Fit fit,
                                 double density, double rotation) {
  auto& piece = world.create<phy_particle>(at_x, at_y, at_depth);
  piece.sprite_index = sprite;
  rt::FixtureDef def;
  def.set_circle(circle_radius(world, sprite, fit));
  def.density = density;
  def.group = -1;
  rt::bind_fixture(piece, def);
  if (rt::Body* body = rt::body_of(piece)) body->set_rotation(rotation);
  return piece;
}

void phy_particle::push(double impulse_x, double impulse_y) {
  if (rt::Body* body = rt::body_of(*this)) body->apply_impulse(body->x(), body->y(), impulse_x, impulse_y);
}

phy_particle& phy_particle::launch(rt::World& world, int sprite, double at_x, double at_y, double at_depth,
                                   double density, double rotation) {
  auto& piece = make(world, sprite, at_x, at_y, at_depth, Fit::larger_side, density, rotation);
  const rt::Body* body = rt::body_of(piece);
  // Without a body there is no mass to push with; the piece stays where it is and still fades.
  if (!body) return piece;
  double vx = 0, vy = 0;
  // With no player car or no body on it, the velocity stays 0 and only the random kick is left.
  if (race_car* car = race_car::player_car(world); car && car->body()) {
    vx = car->body()->velocity_x();
    vy = car->body()->velocity_y();
  }
  const double u = world.random().range(0, 4), v = world.random().range(0, 2);
  const double m = body->mass();
  // An impulse is mass times change of velocity, so the factor m gives light and heavy pieces the
  // same speed. With the car at (10, 0), u = 3 and v = 1, the piece gains (13, -1), where minus is
  // upwards.
  piece.push((vx + u) * m, (vy - v) * m);
  return piece;
}

}  // namespace race
