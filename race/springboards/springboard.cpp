/*
 * Builds a fixed ramp from the polygons and picture its subclass answers, one fixture per polygon.
 * The record's angle is applied in init(), which the loader calls right after creation. Wheel
 * contacts change nothing but the race's tally.
 */
#include "race/springboards/springboard.h"

#include "frame/draw/draw.h"
#include "frame/view/sprite_geometry.h"
#include "race/map/MapValues.h"
#include "race/props/PropTally.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

namespace {

constexpr int kGroundGroup = 1;

rt::FixtureDef ramp_piece(const springboard::Polygon& polygon) {
  rt::FixtureDef def;
  def.set_polygon();
  for (const auto& p : polygon) def.add_point(p.x, p.y);
  def.group = kGroundGroup;
  // With no density the ramp is static: it neither falls nor yields to a car.
  def.density = 0;
  def.friction = 0.2;
  def.linear_damping = 0;
  def.angular_damping = 0;
  def.restitution = 0.1;
  return def;
}

}  // namespace

void springboard::on_create() {
  inited = 0;
  sprite_index = frame::sprite_named(world(), picture());
  image_speed = 0;
  // The points are about the picture's centre; a picture whose origin is elsewhere moves them.
  double sx = 0, sy = 0;
  // A 344 by 112 picture with its origin at the top left gives -172 and -56; a centred origin
  // gives 0 and 0, as does a picture without info.
  if (const auto info = frame::image_info(world(), sprite_index)) {
    sx = info->xorig - info->width / 2.0;
    sy = info->yorig - info->height / 2.0;
  }
  for (const Polygon& polygon : polygons()) rt::bind_fixture(*this, ramp_piece(polygon), sx, sy);
  timers[0] = 1;
}

void springboard::on_timer(int timer) {
  // After the loader's own call this one returns at once; a ramp created without the loader is set
  // up here.
  if (timer == 0) init();
}

bool springboard::init_from_record() {
  const auto angle = data.is_object() ? map_number(data.value("angle", nlohmann::json())) : std::nullopt;
  // The sign is flipped: a recorded 30 sets the body to -30. Without a usable angle the rotation
  // is left alone.
  if (rt::Body* body = rt::body_of(*this); body && angle) body->set_rotation(-*angle);
  return true;
}

void springboard::touched_by(player_tire& /*tire*/) {
  // The flag is not reset, so further wheels and later steps on the same ramp add nothing.
  if (used_) return;
  used_ = true;
  ++world().state<PropTally>().springboards;
}

void springboard::on_draw() { frame::draw_self_image(*this); }

}  // namespace race
