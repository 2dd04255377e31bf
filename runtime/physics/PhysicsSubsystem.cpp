#include "runtime/physics/PhysicsSubsystem.h"

#include "runtime/core/World.h"
#include "runtime/physics/PhysicsWorld.h"

namespace rt {

void PhysicsSubsystem::after_step(World& world) {
  // The handlers may change the room's state; hold the world for the whole step.
  if (std::shared_ptr<PhysicsWorld> physics = world.state<PhysicsState>().current) physics->step();
}

void PhysicsSubsystem::room_entering(World& world, const RoomDef& room) {
  auto& state = world.state<PhysicsState>();
  state.current = room.physics ? PhysicsWorld::create(world, room.gravity_x, room.gravity_y) : nullptr;
}

void PhysicsSubsystem::room_left(World& world) { world.state<PhysicsState>().current.reset(); }

}  // namespace rt
