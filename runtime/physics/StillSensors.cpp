#include "runtime/physics/StillSensors.h"

#include <box2d/box2d.h>

#include "runtime/physics/Body.h"
#include "runtime/physics/PhysicsWorld.h"

namespace rt {

StillSensors::StillSensors(Instance& owner, std::weak_ptr<PhysicsWorld> world)
    : owner_(owner), world_(std::move(world)) {}

StillSensors::~StillSensors() { release(); }

void StillSensors::release() {
  if (auto world = world_.lock()) {
    // Newest first, as the solver takes a body's fixtures when it destroys the body.
    for (auto it = fixtures_.rbegin(); it != fixtures_.rend(); ++it) world->still_body().DestroyFixture(*it);
    world->forget_still(*this);
  }
  world_.reset();
  fixtures_.clear();
}

Instance* StillSensors::owner_of(const b2Fixture& fixture) {
  if (Body* body = Body::of(fixture.GetBody())) return &body->owner();
  // Box2D offers a fixture's user data only through a mutable fixture; it is only read here.
  auto* sensors = reinterpret_cast<StillSensors*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
  return sensors ? &sensors->owner() : nullptr;
}

}  // namespace rt
