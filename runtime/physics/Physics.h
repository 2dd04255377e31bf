#pragma once
// What game code uses of the physics: one include.
#include "runtime/physics/Body.h"
#include "runtime/physics/ContactEvents.h"
#include "runtime/physics/DebugDraw.h"
#include "runtime/physics/FixtureDef.h"
#include "runtime/physics/Joint.h"
#include "runtime/physics/JointDefs.h"
#include "runtime/physics/PhysicsSubsystem.h"
#include "runtime/physics/PhysicsWorld.h"

namespace rt {

// Joins physics to the frame loop (once, at boot).
void install_physics(World& world);

// The current room's physics world; nullptr in a room without physics.
PhysicsWorld* physics_world(World& world);

// Binds a fixture to the instance (its body is made on the first one), the shape moved by the
// shift. kNoFixture, with one log line, when the room has no physics or the shape is refused.
FixtureId bind_fixture(Instance& instance, const FixtureDef& def, double shift_x = 0, double shift_y = 0);
// False when the instance has no such fixture (already removed, say).
bool remove_fixture(Instance& instance, FixtureId fixture);
// A round sensor for an instance that never moves or turns (PhysicsWorld::add_still_sensor): it
// touches as one bound by bind_fixture would, without a body of its own.
FixtureId bind_still_sensor(Instance& instance, const FixtureDef& def);

// The instance's body; nullptr before its first fixture.
Body* body_of(const Instance& instance);

// The contact whose handler is running, from inside on_contact.
const ContactInfo& current_contact(World& world);

}  // namespace rt
