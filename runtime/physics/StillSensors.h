#pragma once
#include <memory>
#include <vector>

#include "runtime/core/Instance.h"

class b2Fixture;

namespace rt {

class PhysicsWorld;

// The sensors of one instance that never moves, kept on the room's one still body instead of a
// body of its own (bind_still_sensor). They go with the instance, as a body does.
class StillSensors final : public Attachment {
 public:
  StillSensors(Instance& owner, std::weak_ptr<PhysicsWorld> world);
  ~StillSensors() override;
  StillSensors(const StillSensors&) = delete;
  StillSensors& operator=(const StillSensors&) = delete;

  Instance& owner() const { return owner_; }
  bool valid() const { return !world_.expired() && !fixtures_.empty(); }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  // --- for the physics world ---
  void add(b2Fixture* fixture) { fixtures_.push_back(fixture); }
  // Takes the sensors out of the simulation now (the instance has gone).
  void release();
  // The instance a fixture belongs to: its body's, or for a still sensor, its own.
  static Instance* owner_of(const b2Fixture& fixture);

 private:
  Instance& owner_;
  std::weak_ptr<PhysicsWorld> world_;
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace rt
