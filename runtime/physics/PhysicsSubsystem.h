#pragma once
#include <memory>

#include "runtime/core/Subsystem.h"

namespace rt {

class PhysicsWorld;

// The current room's physics world, if the room has one.
struct PhysicsState {
  std::shared_ptr<PhysicsWorld> current;
};

// Joins the frame loop: a room with physics gets a world of its gravity when it is entered and
// loses it when it is left; after the step event the world steps and its contact handlers run.
class PhysicsSubsystem : public Subsystem {
 public:
  void after_step(World& world) override;
  void room_entering(World& world, const RoomDef& room) override;
  void room_left(World& world) override;
};

}  // namespace rt
