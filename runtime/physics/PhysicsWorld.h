#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/physics/Body.h"
#include "runtime/physics/ContactEvents.h"
#include "runtime/physics/Joint.h"
#include "runtime/physics/JointDefs.h"
#include "runtime/physics/StillSensors.h"

class b2World;
class b2Body;
struct b2Transform;

namespace rt {

class World;

// The physics of one room: the solver's world, the bodies of the room's instances, their joints,
// the collision rule and the contact handlers.
//
// The collision rule: fixtures of one positive group always collide, of one negative group
// never, and any other pair only where one of the two instances' types declares a contact
// handler for the other (Instance::handles_contact_with, asked both ways).
class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
 public:
  static constexpr int kDefaultVelocityIterations = 8;
  static constexpr int kDefaultPositionIterations = 3;

  // Gravity in metres per second squared, +y down the screen.
  static std::shared_ptr<PhysicsWorld> create(World& world, double gravity_x, double gravity_y);
  // Only create() can make the key: bodies and joints need the world to be shared.
  class Key {
    friend class PhysicsWorld;
    Key() = default;
  };
  PhysicsWorld(Key, World& world, double gravity_x, double gravity_y);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- settings ---
  void set_iterations(int iterations) { set_iterations(iterations, iterations); }
  void set_iterations(int velocity, int position);
  int velocity_iterations() const { return velocity_iterations_; }
  int position_iterations() const { return position_iterations_; }
  // A paused world neither moves nor reports contacts.
  void set_paused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // --- bodies ---
  // The instance's body, made at the instance's place and drawn angle when it has none yet.
  Body& body_for(Instance& instance);
  std::size_t body_count() const;

  // --- still sensors ---
  // A round sensor for an instance that never moves or turns, on the room's one still body: a
  // race's hundreds of coins cost the solver's walks over its bodies one body, not hundreds. The
  // solver finds the same shape in the same place, so it touches exactly as a body of its own
  // would. kNoFixture (with a log line) for any other shape or a sensor refused.
  FixtureId add_still_sensor(Instance& instance, const FixtureDef& def);
  // The body that holds every still sensor, made with the first.
  b2Body& still_body();
  void forget_still(StillSensors& sensors);

  // --- joints (between two instances that have bodies; empty with a log line otherwise) ---
  Joint create_wheel_joint(Instance& a, Instance& b, const WheelJointDef& def);
  Joint create_revolute_joint(Instance& a, Instance& b, const RevoluteJointDef& def);
  Joint create_prismatic_joint(Instance& a, Instance& b, const PrismaticJointDef& def);

  // --- the frame ---
  // One solver step of 1 / fps seconds, then the instances take their bodies' places, then the
  // contact handlers run (collected first, called afterwards, in instance order). Bodies of
  // instances destroyed since the last step leave the simulation first.
  void step();
  // The contact whose handler is running (empty outside a handler).
  const ContactInfo& contact();

  // --- for bodies and joints ---
  b2World& solver() { return *solver_; }
  FixtureId next_fixture_id() { return next_fixture_id_++; }
  b2Joint* find_joint(std::uint64_t id) const;
  void destroy_joint(std::uint64_t id);
  void set_wheel_spring(std::uint64_t id, double frequency, double damping_ratio);
  // Wheel springs are set by frequency, which depends on the masses: a mass change resets them.
  void refresh_springs(b2Body& body);
  // A body is about to be put somewhere by hand: handlers still to run see their contacts as the
  // step left them.
  void body_moving() { contacts_.keep_points(); }
  // A body was made, destroyed or changed its kind (static, kinematic, dynamic).
  void bodies_changed() { ++bodies_version_; }

 private:
  struct Listeners;
  struct JointSlot {
    b2Joint* joint = nullptr;
    double frequency = 0, damping_ratio = 0;  // wheels only
  };
  Body* joinable_body(Instance& instance, const char* kind);
  Joint adopt_joint(b2Joint* joint, double frequency = 0, double damping_ratio = 0);
  // False (and a check failure) while the solver steps.
  bool check_unlocked(const char* what);
  void apply_spring(JointSlot& slot);
  // Where a body made now for the instance would stand.
  static b2Transform placement(const Instance& instance);
  void release_gone_bodies();
  void release_gone_stills();
  void sync_instances();
  void list_moving_bodies();
  void dispatch();

  World& world_;
  // Before the solver, which may still end touches while it goes.
  ContactEvents contacts_;
  std::unique_ptr<Listeners> listeners_;
  std::unique_ptr<b2World> solver_;
  int velocity_iterations_ = kDefaultVelocityIterations;
  int position_iterations_ = kDefaultPositionIterations;
  bool paused_ = false;
  // A race holds hundreds of still bodies (its props) and a few that move: the walks after the
  // step look only at the bodies that can move, and at the dead only after a destroy.
  std::vector<Body*> moving_;
  std::uint64_t bodies_version_ = 0;
  std::uint64_t moving_version_ = static_cast<std::uint64_t>(-1);
  std::uint64_t destroyed_seen_ = static_cast<std::uint64_t>(-1);
  b2Body* still_body_ = nullptr;
  // In the order they were made.
  std::vector<StillSensors*> stills_;
  FixtureId next_fixture_id_ = 1;
  std::uint64_t next_joint_id_ = 1;
  std::unordered_map<std::uint64_t, JointSlot> joints_;
  static constexpr std::size_t kNoCall = static_cast<std::size_t>(-1);
  std::size_t current_call_ = kNoCall;
  bool current_filled_ = false;
  ContactInfo current_contact_;
};

}  // namespace rt
