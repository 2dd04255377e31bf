/*
 * Puts one instance's solver body behind calls in room units: pixels, degrees and frames outside,
 * metres, radians and seconds inside. Readers and setters check live() first, so once the world is
 * gone they leave the solver alone. The fixtures recorded in slots_ decide through update_type()
 * whether the body is static or dynamic, unless it is kinematic. The position and rotation setters
 * tell the world before they move the body, then copy the result into the instance.
 */
#include "runtime/physics/Body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Check.h"
#include "runtime/core/World.h"
#include "runtime/physics/PhysicsWorld.h"
#include "runtime/physics/Shapes.h"

namespace rt {

namespace {

using namespace physics_units;

b2Vec2 metres(double x, double y) {
  return {static_cast<float>(to_metres(x)), static_cast<float>(to_metres(y))};
}

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

Body::Body(Instance& owner, std::weak_ptr<PhysicsWorld> world, b2Body* body)
    : owner_(owner), world_(std::move(world)), body_(body) {
  // The solver body carries this object's address, which of() reads back, so the object must stay
  // where it is.
  body_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

Body::~Body() { release(); }

// body_ can outlast the solver world that owns the body, so it counts only while world_ has not
// expired.
b2Body* Body::live() const { return body_ && !world_.expired() ? body_ : nullptr; }

Body* Body::of(const b2Body* body) {
  return body ? reinterpret_cast<Body*>(const_cast<b2Body*>(body)->GetUserData().pointer) : nullptr;
}

// The destructor runs this again after an explicit call; by then body_ is null, so the body is
// destroyed once. Destroying it frees its fixtures too, which is why slots_ is emptied with it.
void Body::release() {
  if (auto world = world_.lock(); world && body_) {
    world->solver().DestroyBody(body_);
    world->bodies_changed();
  }
  body_ = nullptr;
  slots_.clear();
}

double Body::fps() const { return owner_.world().fps(); }

void Body::sync_instance() {
  if (!live()) return;
  const b2Vec2& at = body_->GetPosition();
  owner_.x = to_pixels(at.x);
  owner_.y = to_pixels(at.y);
  // Solver angles grow clockwise on screen and image_angle the other way, so a body turned by 90
  // degrees is drawn at -90.
  owner_.image_angle = -to_degrees(body_->GetAngle());
}

// --- fixtures ---

FixtureId Body::add_fixture(const FixtureDef& def, double shift_x, double shift_y) {
  auto world = world_.lock();
  if (!world || !body_) return kNoFixture;
  if (!RT_CHECK(!world->solver().IsLocked(), &owner_.world().log(), "a fixture is added during the physics step"))
    return kNoFixture;
  auto made = shapes::make_shape(def, {shift_x, shift_y});
  if (!made.shape) {
    owner_.world().log().line("physics: " + owner_.object_name() + ": " + made.error);
    return kNoFixture;
  }
  b2FixtureDef fd;
  fd.shape = made.shape.get();
  fd.density = static_cast<float>(std::max(0.0, def.density));
  fd.friction = static_cast<float>(def.friction);
  fd.restitution = static_cast<float>(def.restitution);
  fd.isSensor = def.sensor;
  // Clamped because a plain cast could change the group's sign, and with it whether fixtures
  // collide: 40000 would wrap to -25536, but here becomes 32767.
  fd.filter.groupIndex = static_cast<int16>(std::clamp(def.group, -32768, 32767));
  b2Fixture* fixture = body_->CreateFixture(&fd);
  const FixtureId id = world->next_fixture_id();
  slots_.push_back({id, fixture, fd.density});
  update_type();
  // Damping belongs to the whole body, so the fixture added last sets it for all of them.
  body_->SetLinearDamping(static_cast<float>(def.linear_damping));
  body_->SetAngularDamping(static_cast<float>(def.angular_damping));
  // Comes after update_type(), since a change of type wakes the body and would undo a request to
  // start asleep.
  body_->SetAwake(def.awake);
  return id;
}

bool Body::remove_fixture(FixtureId fixture) {
  if (!live()) return false;
  auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.id == fixture; });
  if (it == slots_.end()) return false;
  body_->DestroyFixture(it->fixture);
  slots_.erase(it);
  update_type();
  return true;
}

std::vector<FixtureId> Body::fixtures() const {
  std::vector<FixtureId> ids;
  if (live())
    for (const auto& s : slots_) ids.push_back(s.id);
  return ids;
}

// One fixture with density is enough to make the body dynamic: with densities 0 and 2 it is
// dynamic, and removing the second makes it static. The caller must have checked that the body is
// live, and slots_ must already hold the change.
void Body::update_type() {
  b2BodyType type = b2_staticBody;
  if (kinematic_)
    type = b2_kinematicBody;
  else if (std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.density > 0; }))
    type = b2_dynamicBody;
  const bool changed = body_->GetType() != type;
  body_->SetType(type);
  if (auto world = world_.lock(); world && changed) world->bodies_changed();
}

// --- place and motion ---

double Body::x() const { return live() ? to_pixels(body_->GetPosition().x) : 0; }
double Body::y() const { return live() ? to_pixels(body_->GetPosition().y) : 0; }

void Body::set_position(double x, double y) {
  if (!live() || !finite(x, y)) return;
  world_.lock()->body_moving();
  body_->SetTransform(metres(x, y), body_->GetAngle());
  body_->SetAwake(true);
  sync_instance();
}

double Body::rotation() const { return live() ? to_degrees(body_->GetAngle()) : 0; }

void Body::set_rotation(double degrees) {
  if (!live() || !std::isfinite(degrees)) return;
  world_.lock()->body_moving();
  body_->SetTransform(body_->GetPosition(), static_cast<float>(to_radians(degrees)));
  body_->SetAwake(true);
  sync_instance();
}

// The solver works per second and callers per frame: at 60 frames a second, 600 pixels per second
// reads as 10, and set_velocity() multiplies 10 back to 600.
double Body::velocity_x() const { return live() ? to_pixels(body_->GetLinearVelocity().x) / fps() : 0; }
double Body::velocity_y() const { return live() ? to_pixels(body_->GetLinearVelocity().y) / fps() : 0; }
double Body::speed() const { return std::hypot(velocity_x(), velocity_y()); }

void Body::set_velocity(double vx, double vy) {
  if (!live() || !finite(vx, vy)) return;
  body_->SetLinearVelocity(metres(vx * fps(), vy * fps()));
}

double Body::angular_velocity() const { return live() ? to_degrees(body_->GetAngularVelocity()) : 0; }

void Body::set_angular_velocity(double degrees_per_second) {
  if (!live() || !std::isfinite(degrees_per_second)) return;
  body_->SetAngularVelocity(static_cast<float>(to_radians(degrees_per_second)));
}

// --- mass ---

double Body::mass() const { return live() ? body_->GetMass() : 0; }

PhysicsVec Body::centre_of_mass() const {
  if (!live()) return {};
  const b2Vec2 c = body_->GetLocalCenter();
  return {to_pixels(c.x), to_pixels(c.y)};
}

double Body::inertia() const {
  if (!live()) return 0;
  const b2Vec2 c = body_->GetLocalCenter();
  // GetInertia() is about the body's origin, so the parallel axis term is taken off: for 20 with a
  // mass of 2 and a centre 3 m away, 20 - 2 * 9 leaves 2.
  return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

bool Body::set_mass_properties(double mass, double centre_x, double centre_y, double inertia) {
  if (!live()) return false;
  // The negated comparisons also turn away NaN, for which mass > 0 and inertia >= 0 are both
  // false.
  if (body_->GetType() != b2_dynamicBody || !(mass > 0) || !(inertia >= 0) || !std::isfinite(mass) ||
      !std::isfinite(inertia) || !finite(centre_x, centre_y)) {
    owner_.world().log().line("physics: " + owner_.object_name() + ": mass properties refused");
    return false;
  }
  b2MassData data;
  data.mass = static_cast<float>(mass);
  data.center = metres(centre_x, centre_y);
  // The solver takes the inertia about the body's origin and stops the program when that leaves
  // nothing about the centre; an inertia too small to survive single precision means no turning.
  const double shift = mass * b2Dot(data.center, data.center);
  // With mass 2 and the centre 3 m out, shift is 18 and the limit 0.00019: an inertia of 2 is
  // passed as 20, while 0.0001 is passed as 0.
  data.I = inertia > 1e-5 * (1 + shift) ? static_cast<float>(inertia + shift) : 0.0f;
  body_->SetMassData(&data);
  world_.lock()->refresh_springs(*body_);
  return true;
}

double Body::linear_damping() const { return live() ? body_->GetLinearDamping() : 0; }
void Body::set_linear_damping(double damping) {
  if (live() && std::isfinite(damping)) body_->SetLinearDamping(static_cast<float>(damping));
}
double Body::angular_damping() const { return live() ? body_->GetAngularDamping() : 0; }
void Body::set_angular_damping(double damping) {
  if (live() && std::isfinite(damping)) body_->SetAngularDamping(static_cast<float>(damping));
}

// --- pushes ---

void Body::apply_impulse(double at_x, double at_y, double impulse_x, double impulse_y) {
  // Only the point is converted; the impulse is already in N s. Off the centre of mass it also
  // turns the body, and the last argument wakes a sleeping one.
  if (live() && finite(at_x, at_y) && finite(impulse_x, impulse_y))
    body_->ApplyLinearImpulse({static_cast<float>(impulse_x), static_cast<float>(impulse_y)},
                              metres(at_x, at_y), true);
}

void Body::apply_force(double at_x, double at_y, double force_x, double force_y) {
  if (live() && finite(at_x, at_y) && finite(force_x, force_y))
    body_->ApplyForce({static_cast<float>(force_x), static_cast<float>(force_y)}, metres(at_x, at_y), true);
}

void Body::apply_torque(double torque) {
  if (live() && std::isfinite(torque)) body_->ApplyTorque(static_cast<float>(torque), true);
}

void Body::apply_angular_impulse(double impulse) {
  if (live() && std::isfinite(impulse)) body_->ApplyAngularImpulse(static_cast<float>(impulse), true);
}

// --- kind ---

void Body::set_active(bool active) {
  if (live()) body_->SetEnabled(active);
}
bool Body::active() const { return live() && body_->IsEnabled(); }

void Body::set_kinematic(bool kinematic) {
  kinematic_ = kinematic;
  if (live()) update_type();
}
bool Body::kinematic() const { return kinematic_; }
bool Body::is_static() const { return live() && body_->GetType() == b2_staticBody; }

}  // namespace rt
