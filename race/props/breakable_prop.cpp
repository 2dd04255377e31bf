/*
 * Gives a prop its picture and box body when timer 0 fires, and turns it into flying debris when
 * the player's car touches it. Derived classes supply the density, sound, layout and counter,
 * while the breaking itself is shared here.
 */
#include "race/props/breakable_prop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "frame/view/sprite_geometry.h"
#include "race/props/phy_particle.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

void breakable_prop::on_create() {
  inited = 0;
  timers[0] = 1;
}

void breakable_prop::on_timer(int timer) {
  if (timer == 0) set_up();
}

void breakable_prop::set_up() {
  rt::World& w = world();
  if (data.is_object() && data.contains("sprite") && data["sprite"].is_string())
    picture = data["sprite"].get<std::string>();
  if (!picture.empty()) sprite_index = frame::sprite_named(w, picture);
  const frame::ImageInfo info = frame::image_info(w, sprite_index).value_or(frame::ImageInfo{});
  rt::FixtureDef def;
  // Half sizes, at least 1, so a prop whose picture has no known size still gets a 2 by 2 box.
  def.set_box(std::max(1.0, info.width / 2.0), std::max(1.0, info.height / 2.0));
  def.density = density();
  def.friction = 0.5;
  def.linear_damping = 0.2;
  def.angular_damping = 0.2;
  def.group = 1;
  rt::bind_fixture(*this, def);
  turn_as_recorded();
}


void breakable_prop::collide() {
  // Body and wheel contacts both lead here, so take() must come before any piece, sound or count.
  if (!take()) return;
  rt::World& w = world();
  const rt::Body* body = rt::body_of(*this);
  const double rotation = body ? body->rotation() : -image_angle;
  // The body's rotation and the drawn angle have opposite signs. At rotation 90, c is 0 and s is
  // -1, so a piece at (10, 0) starts 10 below the centre.
  const double drawn = -rotation * std::numbers::pi / 180;
  const double c = std::cos(drawn), s = std::sin(drawn);
  for (const PieceRow& row : pieces()) {
    // Counter-clockwise on screen, where y grows downwards.
    const double px = x + row.dx * c + row.dy * s, py = y - row.dx * s + row.dy * c;
    const int piece = frame::sprite_named(w, "spr_debris_" + std::to_string(row.sprite));
    phy_particle::launch(w, piece, px, py, depth, density(), rotation - row.rotation);
  }
  frame::snd(w, sound());
  count_break(w.state<PropTally>());
}

}  // namespace race
