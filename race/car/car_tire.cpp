/*
 * Gives a wheel its fixture, its ground flag and its dust. The begin step clears the flag and
 * ground contacts set it again through touch_ground, so it has to be read between the contacts and
 * the next begin step. Destruction and room end both call release_fixture, which does nothing the
 * second time.
 */
#include "race/car/car_tire.h"

#include <cmath>
#include <numbers>

#include "frame/draw/draw.h"
#include "race/RaceState.h"
#include "race/car/car_ground.h"
#include "race/car/race_car.h"
#include "runtime/core/World.h"
#include "runtime/particles/Particles.h"
#include "runtime/physics/Physics.h"

namespace race {

rt::FixtureId car_tire::create_tire(double radius, double density, double friction, double linear_damping,
                                    double angular_damping, double restitution) {
  rt::FixtureDef def;
  def.set_circle(radius);
  def.density = density;
  def.friction = friction;
  def.linear_damping = linear_damping;
  def.angular_damping = angular_damping;
  def.restitution = restitution;
  // The spawn values describe this wheel's car only while that car is being created, so the
  // fixture has to be made then.
  def.group = world().state<RaceState>().driver_ind > 0 ? -1 : 1;
  fixture = rt::bind_fixture(*this, def);
  return fixture;
}

void car_tire::on_create() {
  fixture = rt::kNoFixture;
  grounded = false;
  car_id.reset();
}

void car_tire::on_destroy() { release_fixture(); }

void car_tire::on_room_end() { release_fixture(); }

void car_tire::release_fixture() {
  if (fixture == rt::kNoFixture) return;
  rt::remove_fixture(*this, fixture);
  fixture = rt::kNoFixture;
}

void car_tire::on_timer(int timer) {
  if (timer != 0) return;
  if (rt::Body* body = rt::body_of(*this)) body->set_angular_damping(initial_ang_damp);
}

void car_tire::on_begin_step() { grounded = false; }

void car_tire::on_draw() { frame::draw_self_image(*this); }

bool car_tire::handles_contact_with(const rt::Instance& other) const {
  return dynamic_cast<const car_ground*>(&other) != nullptr;
}

void car_tire::on_contact(rt::Instance& other) {
  if (dynamic_cast<const car_ground*>(&other)) touch_ground();
}

void car_tire::touch_ground() {
  grounded = true;
  // A wheel that has no car still counts as grounded but throws no dust.
  race_car* car = car_id.get();
  if (car && car->throttle) throw_dust();
}

void car_tire::throw_dust() {
  const auto& contact = rt::current_contact(world());
  const auto& race = world().state<RaceState>();
  rt::Particles* particles = rt::Particles::of(world());
  if (contact.points.empty() || !particles || !particles->system_exists(race.ps) ||
      !particles->type_exists(race.pt_dust_clouds))
    return;
  const rt::PhysicsVec at = contact.points.front();
  // Directions are counter-clockwise on screen, where y grows downwards.
  const double towards_contact = std::atan2(-(at.y - y), at.x - x) * 180 / std::numbers::pi;
  const double d = towards_contact - 120;
  particles->type(race.pt_dust_clouds).direction = rt::Span(d - 20, d + 20);
  const double shift = static_cast<double>(world().random().irange(-10, 10));
  particles->burst(race.ps, race.pt_dust_clouds, at.x + shift, at.y, 5);
}

}  // namespace race
