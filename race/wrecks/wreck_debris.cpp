/*
 * Gives a loose piece its short life. Creation starts timer 0, which raises destroy_flag, and from
 * then on each step lowers the alpha until the piece destroys itself. shape is a separate call
 * that supplies the picture, circle and push.
 */
#include "race/wrecks/wreck_debris.h"

#include <algorithm>

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

namespace {

constexpr double kFadePerStep = 0.01;
constexpr double kRadiusWithoutPicture = 10;

}  // namespace

void wreck_debris::on_create() {
  destroy_flag = 0;
  image_alpha = 1;
  image_speed = 0;
  // Two seconds counted in steps: 120 at 60 steps a second.
  timers[0] = world().fps() * 2;
}

void wreck_debris::shape(int sprite, double rotation, double push_x, double push_y) {
  sprite_index = sprite;
  double radius = kRadiusWithoutPicture;
  // A 40 by 30 picture gives a radius of 15.
  if (const auto info = frame::image_info(world(), sprite))
    radius = std::min(info->width, info->height) / 2.0;
  rt::FixtureDef def;
  def.set_circle(radius);
  def.group = -1;
  def.density = 0.6;
  // Without a fixture the turn and push are skipped, but the picture is already set and the piece
  // still fades.
  if (rt::bind_fixture(*this, def) == rt::kNoFixture) return;
  rt::Body* body = rt::body_of(*this);
  body->set_rotation(rotation);
  body->apply_impulse(x, y, push_x, push_y);
}

void wreck_debris::on_timer(int timer) {
  if (timer == 0) destroy_flag = 1;
}

void wreck_debris::on_step() {
  if (destroy_flag != 1) return;
  image_alpha -= kFadePerStep;
  if (image_alpha <= 0) destroy();
}

void wreck_debris::on_draw() { frame::draw_self_image(*this); }

}  // namespace race
