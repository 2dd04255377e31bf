#include "race/props/phy_particle.h"

#include <algorithm>
#include <cmath>

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "race/car/race_car.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

void phy_particle::on_create() {
  destroy_ = 0;
  image_alpha = 1;
  timers[0] = static_cast<int>(std::lround(world().fps() * kWholeSeconds));
}

void phy_particle::on_timer(int timer) {
  if (timer == 0) destroy_ = 1;
}

void phy_particle::on_step() {
  if (!destroy_) return;
  image_alpha -= kFadePerStep;
  if (image_alpha <= 1e-9) destroy();
}

void phy_particle::on_draw() { frame::draw_self_image(*this); }

phy_particle& phy_particle::launch(rt::World& world, int sprite, double at_x, double at_y, double at_depth,
                                   double density, double rotation) {
  auto& piece = world.create<phy_particle>(at_x, at_y, at_depth);
  piece.sprite_index = sprite;
  const frame::ImageInfo info = frame::image_info(world, sprite).value_or(frame::ImageInfo{});
  rt::FixtureDef def;
  def.set_circle(std::max(1.0, std::max(info.width, info.height) / 2.0));
  def.density = density;
  def.group = -1;
  rt::bind_fixture(piece, def);
  rt::Body* body = rt::body_of(piece);
  if (!body) return piece;
  body->set_rotation(rotation);
  double vx = 0, vy = 0;
  if (race_car* car = race_car::player_car(world); car && car->body()) {
    vx = car->body()->velocity_x();
    vy = car->body()->velocity_y();
  }
  const double u = world.random().range(0, 4), v = world.random().range(0, 2);
  const double m = body->mass();
  body->apply_impulse(body->x(), body->y(), (vx + u) * m, (vy - v) * m);
  return piece;
}

}  // namespace race
