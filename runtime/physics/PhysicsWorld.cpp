/*
 * Runs one room's simulation and ties it to the game's instances. Each step drops the bodies of
 * dead instances, advances the solver, copies the results to the instances and only then calls the
 * contact handlers, so handlers find the solver unlocked and may change it. Bodies, still sensors
 * and joints are made through this class; the joints are handed out as ids kept in joints_, so
 * handles survive a deletion. A version counter tells the walk over moving bodies when its list is
 * out of date.
 */
#include "runtime/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Check.h"
#include "runtime/core/World.h"
#include "runtime/physics/CollisionRule.h"
#include "runtime/physics/Shapes.h"

namespace rt {

namespace {

using namespace physics_units;

b2Vec2 metres(double x, double y) {
  return {static_cast<float>(to_metres(x)), static_cast<float>(to_metres(y))};
}

// A joint axis of length 0 has no direction; the solver would divide by it.
bool unit_axis(double x, double y, b2Vec2& out) {
  // An axis of (3, 4) has length 5 and gives (0.6, 0.8). The negated comparison also turns NaN
  // away.
  const double length = std::hypot(x, y);
  if (!(length > 1e-9) || !std::isfinite(length)) return false;
  out = {static_cast<float>(x / length), static_cast<float>(y / length)};
  return true;
}

std::pair<float, float> ordered(double a, double b) {
  return a <= b ? std::pair{static_cast<float>(a), static_cast<float>(b)}
                : std::pair{static_cast<float>(b), static_cast<float>(a)};
}

}  // namespace

// One object serves as contact filter, contact listener and destruction listener. The solver keeps
// raw pointers to it, so listeners_ is declared before solver_ and is destroyed after it.
struct PhysicsWorld::Listeners : b2ContactFilter, b2ContactListener, b2DestructionListener {
  explicit Listeners(PhysicsWorld& world) : world(world) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Instance* owner_a = StillSensors::owner_of(*a);
    Instance* owner_b = StillSensors::owner_of(*b);
    // A fixture without an owner collides with nothing.
    if (!owner_a || !owner_b) return false;
    return should_collide(a->GetFilterData().groupIndex, *owner_a, b->GetFilterData().groupIndex, *owner_b);
  }
  void BeginContact(b2Contact* contact) override { world.contacts_.begin_touch(*contact); }
  void EndContact(b2Contact* contact) override { world.contacts_.end_touch(*contact); }
  // The solver deletes the joints of a body it destroys; their ids must go with them.
  void SayGoodbye(b2Joint* joint) override { world.joints_.erase(joint->GetUserData().pointer); }
  void SayGoodbye(b2Fixture*) override {}

  PhysicsWorld& world;
};

std::shared_ptr<PhysicsWorld> PhysicsWorld::create(World& world, double gravity_x, double gravity_y) {
  return std::make_shared<PhysicsWorld>(Key(), world, gravity_x, gravity_y);
}

// A gravity component that is not finite becomes 0 by itself: (NaN, 10) gives (0, 10). The
// listeners are registered before a body can exist, so no contact is missed.
PhysicsWorld::PhysicsWorld(Key, World& world, double gravity_x, double gravity_y)
    : world_(world),
      listeners_(std::make_unique<Listeners>(*this)),
      solver_(
          std::make_unique<b2World>(b2Vec2(static_cast<float>(std::isfinite(gravity_x) ? gravity_x : 0),
                                           static_cast<float>(std::isfinite(gravity_y) ? gravity_y : 0)))) {
  solver_->SetContactFilter(listeners_.get());
  solver_->SetContactListener(listeners_.get());
  solver_->SetDestructionListener(listeners_.get());
}

// Bodies still in the solver belong to instances that outlive the room; they see the world gone.
PhysicsWorld::~PhysicsWorld() = default;

// Each count is at least 1, so (0, 5) gives 1 and 5.
void PhysicsWorld::set_iterations(int velocity, int position) {
  velocity_iterations_ = std::max(1, velocity);
  position_iterations_ = std::max(1, position);
}

// --- bodies ---

// As the solver places a body made by body_for.
b2Transform PhysicsWorld::placement(const Instance& instance) {
  const double x = std::isfinite(instance.x) ? instance.x : 0;
  const double y = std::isfinite(instance.y) ? instance.y : 0;
  // The solver's angle runs against the drawn one: an image_angle of 90 becomes -90 degrees, about
  // -1.571 radians. Any change here must be made in body_for too, or still sensors would stand
  // elsewhere than bodies.
  const double angle = std::isfinite(instance.image_angle) ? -instance.image_angle : 0;
  return b2Transform(metres(x, y), b2Rot(static_cast<float>(to_radians(angle))));
}

Body& PhysicsWorld::body_for(Instance& instance) {
  // The body found may belong to a room already left; callers must test valid(), as bind_fixture
  // does.
  if (Body* body = instance.attachment<Body>()) return *body;
  check_unlocked("a body is made");
  b2BodyDef def;
  def.type = b2_staticBody;
  const double x = std::isfinite(instance.x) ? instance.x : 0;
  const double y = std::isfinite(instance.y) ? instance.y : 0;
  const double angle = std::isfinite(instance.image_angle) ? -instance.image_angle : 0;
  def.position = metres(x, y);
  def.angle = static_cast<float>(to_radians(angle));
  bodies_changed();
  return instance.attach(std::make_unique<Body>(instance, weak_from_this(), solver_->CreateBody(&def)));
}

std::size_t PhysicsWorld::body_count() const { return static_cast<std::size_t>(solver_->GetBodyCount()); }

void PhysicsWorld::release_gone_bodies() {
  // Every death is counted by the world: with none since the last look, no body is gone.
  if (world_.destroyed_count() == destroyed_seen_) return;
  // The seen count starts at the largest value, so the first call normally walks the list even if
  // nothing has died.
  destroyed_seen_ = world_.destroyed_count();
  for (b2Body* b = solver_->GetBodyList(); b;) {
    // Read before the release, which may take b out of the list.
    b2Body* next = b->GetNext();
    if (Body* body = Body::of(b); body && !body->owner().alive())
      body->release();
    else if (b == still_body_)
      release_gone_stills();
    b = next;
  }
}

// --- still sensors ---

b2Body& PhysicsWorld::still_body() {
  // The definition keeps Box2D's default place, the origin with no turn, so coordinates on this
  // body are also world coordinates. add_still_sensor relies on that.
  if (!still_body_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    still_body_ = solver_->CreateBody(&def);
    bodies_changed();
  }
  return *still_body_;
}

FixtureId PhysicsWorld::add_still_sensor(Instance& instance, const FixtureDef& def) {
  if (!check_unlocked("a still sensor is added")) return kNoFixture;
  auto made = shapes::make_shape(def, {});
  if (!made.shape || def.kind() != ShapeKind::circle || !def.sensor) {
    world_.log().line("physics: " + instance.object_name() + ": " +
                      (made.shape ? std::string("a still sensor must be a round sensor") : made.error));
    return kNoFixture;
  }
  // The centre where the solver would put it for a body of the instance's own, by its own sums.
  auto& circle = static_cast<b2CircleShape&>(*made.shape);
  // Turns the centre by the instance's angle, then moves it: a centre 10 pixels to the right on an
  // unturned instance at (100, 50) lands at (110, 50), in metres.
  circle.m_p = b2Mul(placement(instance), circle.m_p);
  StillSensors* sensors = instance.attachment<StillSensors>();
  // An attachment whose world has gone cannot take fixtures here, so it is replaced, and the new
  // one is listed for release_gone_stills.
  if (!sensors || !sensors->valid()) {
    if (sensors) instance.detach(sensors);
    sensors = &instance.attach(std::make_unique<StillSensors>(instance, weak_from_this()));
    stills_.push_back(sensors);
  }
  b2FixtureDef fd;
  fd.shape = &circle;
  fd.density = 0;
  fd.friction = static_cast<float>(def.friction);
  fd.restitution = static_cast<float>(def.restitution);
  fd.isSensor = true;
  // The filter holds 16 bits. A plain cast would wrap 40000 to -25536 and turn a group that always
  // collides into one that never does; the clamp gives 32767.
  fd.filter.groupIndex = static_cast<int16>(std::clamp(def.group, -32768, 32767));
  // The address is stored raw, so the StillSensors must stay where it is as long as the fixture
  // lives.
  fd.userData.pointer = reinterpret_cast<std::uintptr_t>(sensors);
  sensors->add(still_body().CreateFixture(&fd));
  return next_fixture_id();
}

void PhysicsWorld::forget_still(StillSensors& sensors) { std::erase(stills_, &sensors); }

void PhysicsWorld::release_gone_stills() {
  // Newest first, as the walk over the bodies meets them.
  std::vector<StillSensors*> gone;
  // Collected first and released afterwards, because a release may reach forget_still, which
  // erases from stills_ and would upset this loop.
  for (auto it = stills_.rbegin(); it != stills_.rend(); ++it)
    if (!(*it)->owner().alive()) gone.push_back(*it);
  for (StillSensors* sensors : gone) sensors->release();
}

// moving_ holds raw pointers, so whatever makes, destroys or changes the kind of a body must call
// bodies_changed; otherwise sync_instances would walk a stale list.
void PhysicsWorld::list_moving_bodies() {
  moving_.clear();
  for (b2Body* b = solver_->GetBodyList(); b; b = b->GetNext())
    if (b->GetType() != b2_staticBody)
      if (Body* body = Body::of(b)) moving_.push_back(body);
  moving_version_ = bodies_version_;
}

void PhysicsWorld::sync_instances() {
  if (moving_version_ != bodies_version_) list_moving_bodies();
  // Sleeping bodies too: a body moves in the very step that puts it to sleep.
  for (Body* body : moving_) body->sync_instance();
}

// --- joints ---

bool PhysicsWorld::check_unlocked(const char* what) {
  // Inside the solver's step the simulation cannot change; Box2D would refuse it silently.
  return RT_CHECK(!solver_->IsLocked(), &world_.log(), what);
}

// Unlike body_for, this never makes a body: an instance needs one before it can be joined.
Body* PhysicsWorld::joinable_body(Instance& instance, const char* kind) {
  if (!check_unlocked("a joint is made")) return nullptr;
  Body* body = instance.attachment<Body>();
  if (body && body->valid() && instance.alive()) return body;
  world_.log().line(std::string("physics: ") + kind + " joint: " + instance.object_name() + " has no body");
  return nullptr;
}

// The id also goes into the joint's user data, which is how SayGoodbye and refresh_springs find
// the slot. Ids start at 1, so the id 0 of a default Joint matches nothing.
Joint PhysicsWorld::adopt_joint(b2Joint* joint, double frequency, double damping_ratio) {
  const std::uint64_t id = next_joint_id_++;
  joint->GetUserData().pointer = id;
  JointSlot& slot = joints_[id];
  slot = {joint, frequency, damping_ratio};
  if (joint->GetType() == e_wheelJoint) apply_spring(slot);
  return Joint(weak_from_this(), id);
}

// Both lookups run before either result is tested, so two missing bodies give two log lines.
Joint PhysicsWorld::create_wheel_joint(Instance& a, Instance& b, const WheelJointDef& def) {
  Body* body_a = joinable_body(a, "wheel");
  Body* body_b = joinable_body(b, "wheel");
  b2Vec2 axis;
  if (!body_a || !body_b || body_a == body_b || !unit_axis(def.axis_x, def.axis_y, axis)) return {};
  b2WheelJointDef jd;
  // The axis is given in the first body's frame, as the solver keeps it.
  jd.Initialize(body_a->live(), body_b->live(), metres(def.anchor_x, def.anchor_y),
                body_a->live()->GetWorldVector(axis));
  jd.enableMotor = def.motor;
  jd.motorSpeed = static_cast<float>(def.motor_speed);
  // With 0.0 as the first argument, std::max turns NaN into 0 as well as negative torques.
  jd.maxMotorTorque = static_cast<float>(std::max(0.0, def.max_motor_torque));
  jd.collideConnected = false;
  return adopt_joint(solver_->CreateJoint(&jd), std::max(0.0, def.frequency),
                     std::max(0.0, def.damping_ratio));
}

Joint PhysicsWorld::create_revolute_joint(Instance& a, Instance& b, const RevoluteJointDef& def) {
  Body* body_a = joinable_body(a, "revolute");
  Body* body_b = joinable_body(b, "revolute");
  if (!body_a || !body_b || body_a == body_b) return {};
  b2RevoluteJointDef jd;
  jd.Initialize(body_a->live(), body_b->live(), metres(def.anchor_x, def.anchor_y));
  // Limits given as 45 and -45 degrees become about -0.785 and 0.785 radians.
  auto [lower, upper] = ordered(to_radians(def.lower_angle), to_radians(def.upper_angle));
  jd.enableLimit = def.limit;
  jd.lowerAngle = lower;
  jd.upperAngle = upper;
  jd.enableMotor = def.motor;
  jd.motorSpeed = static_cast<float>(def.motor_speed);
  jd.maxMotorTorque = static_cast<float>(std::max(0.0, def.max_motor_torque));
  jd.collideConnected = false;
  return adopt_joint(solver_->CreateJoint(&jd));
}

Joint PhysicsWorld::create_prismatic_joint(Instance& a, Instance& b, const PrismaticJointDef& def) {
  Body* body_a = joinable_body(a, "prismatic");
  Body* body_b = joinable_body(b, "prismatic");
  b2Vec2 axis;
  if (!body_a || !body_b || body_a == body_b || !unit_axis(def.axis_x, def.axis_y, axis)) return {};
  b2PrismaticJointDef jd;
  // Initialize expects a world direction and turns it back into the first body's frame. With that
  // body turned by 90 degrees, the axis (0, 1) is passed as (-1, 0).
  jd.Initialize(body_a->live(), body_b->live(), metres(def.anchor_x, def.anchor_y),
                body_a->live()->GetWorldVector(axis));
  auto [lower, upper] = ordered(to_metres(def.lower_translation), to_metres(def.upper_translation));
  jd.enableLimit = def.limit;
  jd.lowerTranslation = lower;
  jd.upperTranslation = upper;
  jd.enableMotor = def.motor;
  jd.motorSpeed = static_cast<float>(def.motor_speed);
  jd.maxMotorForce = static_cast<float>(std::max(0.0, def.max_motor_force));
  jd.collideConnected = false;
  return adopt_joint(solver_->CreateJoint(&jd));
}

b2Joint* PhysicsWorld::find_joint(std::uint64_t id) const {
  auto it = joints_.find(id);
  return it == joints_.end() ? nullptr : it->second.joint;
}

void PhysicsWorld::destroy_joint(std::uint64_t id) {
  auto it = joints_.find(id);
  if (it == joints_.end() || !check_unlocked("a joint is destroyed")) return;
  b2Joint* joint = it->second.joint;
  // Erased by hand because Box2D calls SayGoodbye only for joints that go with a body, not for
  // those passed to DestroyJoint.
  joints_.erase(it);
  solver_->DestroyJoint(joint);
}

// The cast is unchecked, so callers must make sure that the slot holds a wheel joint.
void PhysicsWorld::apply_spring(JointSlot& slot) {
  auto* wheel = static_cast<b2WheelJoint*>(slot.joint);
  float stiffness = 0, damping = 0;
  // The result scales with the bodies' combined mass. For a combined mass of 1 kg, 2 Hz and a
  // ratio of 0.7, the stiffness is about 157.9 and the damping about 17.6.
  b2LinearStiffness(stiffness, damping, static_cast<float>(slot.frequency),
                    static_cast<float>(slot.damping_ratio), wheel->GetBodyA(), wheel->GetBodyB());
  wheel->SetStiffness(stiffness);
  wheel->SetDamping(damping);
}

void PhysicsWorld::set_wheel_spring(std::uint64_t id, double frequency, double damping_ratio) {
  auto it = joints_.find(id);
  if (it == joints_.end() || it->second.joint->GetType() != e_wheelJoint) return;
  // Stored as well as applied, so that refresh_springs can repeat the sum with new masses.
  it->second.frequency = frequency;
  it->second.damping_ratio = damping_ratio;
  apply_spring(it->second);
}

void PhysicsWorld::refresh_springs(b2Body& body) {
  for (b2JointEdge* e = body.GetJointList(); e; e = e->next)
    if (e->joint->GetType() == e_wheelJoint) {
      auto it = joints_.find(e->joint->GetUserData().pointer);
      if (it != joints_.end()) apply_spring(it->second);
    }
}

// --- the frame ---

void PhysicsWorld::step() {
  // Comes before the pause test, so dead instances leave a paused world too.
  release_gone_bodies();
  if (paused_) return;
  // At 60 frames per second the step is about 0.0167 s; an fps of 0 counts as 1, which avoids a
  // division by zero.
  solver_->Step(static_cast<float>(1.0 / std::max(1, world_.fps())), velocity_iterations_,
                position_iterations_);
  // Before the handlers, so that they read the places this step produced.
  sync_instances();
  contacts_.collect();
  dispatch();
}

void PhysicsWorld::dispatch() {
  const std::vector<ContactEvents::Call>& calls = contacts_.calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const ContactEvents::Call& call = calls[i];
    // A handler may have destroyed either of them: then it gets no further handler calls.
    if (!call.self->alive() || !call.other->alive()) continue;
    current_call_ = i;
    // Makes contact() fill in the details again for this call instead of returning the previous
    // one's.
    current_filled_ = false;
    call.self->on_contact(*call.other);
  }
  // Reset before end_calls, so contact() no longer asks for a call that has ended.
  current_call_ = kNoCall;
  contacts_.end_calls();
  // Empty again outside the handlers; the points' storage stays for the next step.
  current_contact_.points.clear();
  current_contact_.normal = {};
}

// Contact details are worked out on the first request within a handler and reused until the next
// call, so handlers that never ask cost nothing here. The reference shows other contents once the
// next handler asks, so copy what must be kept.
const ContactInfo& PhysicsWorld::contact() {
  if (current_call_ != kNoCall && !current_filled_) {
    contacts_.fill(current_call_, current_contact_);
    current_filled_ = true;
  }
  return current_contact_;
}

}  // namespace rt
