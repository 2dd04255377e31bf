#pragma once
#include <cstdint>
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/physics/Units.h"

class b2Contact;

namespace rt {

// What a contact handler may ask about the contact it is handling.
struct ContactInfo {
  std::vector<PhysicsVec> points;  // room pixels; a sensor's contacts have none
  PhysicsVec normal;               // unit, from the handling instance towards the other
};

// The handler calls that the touching contacts ask for after a step: one per pair of instances
// and handling side, in instance order of the handling instance and then of the other. Only a
// type that declares a handler for the other's type gets a call.
//
// The solver says when a fixture pair starts and stops touching; the pairs touching now are kept
// in a flat list with their instances, so a step's calls come without walking every contact the
// solver tracks and, once the lists have grown to the race's size, without allocating.
class ContactEvents {
 public:
  // The instances stay in memory until the frame's end, so a call keeps them by pointer; a
  // handler may still have destroyed them before their call.
  struct Call {
    Instance* self = nullptr;
    Instance* other = nullptr;
    InstanceId self_id = kNoInstance, other_id = kNoInstance;
    std::uint32_t first_point = 0, point_count = 0;  // in the points fill() copies from
    PhysicsVec normal;                               // from self towards other
  };

  // From the solver, while it steps or changes its bodies.
  void begin_touch(b2Contact& contact);
  void end_touch(b2Contact& contact);

  // Replaces the calls with those of the pairs touching now.
  void collect();
  const std::vector<Call>& calls() const { return calls_; }
  // The call's contact as its handler sees it; out's storage is reused.
  void fill(const Call& call, ContactInfo& out) const;

 private:
  // One touching fixture pair, its instances in id order.
  struct Touch {
    b2Contact* contact;
    Instance* a;
    Instance* b;
    InstanceId a_id, b_id;
    bool a_handles, b_handles;
    bool flip;  // the contact's fixture A belongs to b
  };
  // Points and normal of the touches [first, last) of one pair of instances, normal from a to b.
  PhysicsVec add_points(std::size_t first, std::size_t last);

  // By instance pair; a pair's touches in the order they began, which its points keep.
  std::vector<Touch> touching_;
  std::vector<PhysicsVec> points_;
  std::vector<Call> calls_;
};

}  // namespace rt
