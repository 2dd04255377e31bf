/*
 * Offers the physics of the current room as free functions. Each call looks the physics world up
 * again in PhysicsState, since it changes with the room and is null in a room without physics.
 * Binding then goes through the instance's own body or, for still sensors, through the physics
 * world itself.
 */
#include "runtime/physics/Physics.h"

#include "runtime/core/World.h"

namespace rt {

void install_physics(World& world) {
  // A second call finds the subsystem and changes nothing, so the world is not stepped twice a
  // frame.
  if (!world.subsystem<PhysicsSubsystem>()) world.install<PhysicsSubsystem>();
}

PhysicsWorld* physics_world(World& world) { return world.state<PhysicsState>().current.get(); }

FixtureId bind_fixture(Instance& instance, const FixtureDef& def, double shift_x, double shift_y) {
  PhysicsWorld* physics = physics_world(instance.world());
  if (!physics || !instance.alive()) {
    instance.world().log().line("physics: " + instance.object_name() + ": no physics in this room");
    return kNoFixture;
  }
  Body& body = physics->body_for(instance);
  if (!body.valid()) {
    // A body from a room left before: the instance gets a fresh one in this room's world.
    instance.detach(&body);
    return bind_fixture(instance, def, shift_x, shift_y);
  }
  return body.add_fixture(def, shift_x, shift_y);
}

FixtureId bind_still_sensor(Instance& instance, const FixtureDef& def) {
  PhysicsWorld* physics = physics_world(instance.world());
  if (!physics || !instance.alive()) {
    instance.world().log().line("physics: " + instance.object_name() + ": no physics in this room");
    return kNoFixture;
  }
  return physics->add_still_sensor(instance, def);
}

bool remove_fixture(Instance& instance, FixtureId fixture) {
  Body* body = body_of(instance);
  return body && body->remove_fixture(fixture);
}

Body* body_of(const Instance& instance) { return instance.attachment<Body>(); }

const ContactInfo& current_contact(World& world) {
  // Returning a reference needs an object that outlives the call, even without physics.
  static const ContactInfo none;
  PhysicsWorld* physics = physics_world(world);
  return physics ? physics->contact() : none;
}

}  // namespace rt
