#pragma once
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/physics/Units.h"

class b2World;

namespace rt {

// What a contact handler may ask about the contact it is handling.
struct ContactInfo {
  std::vector<PhysicsVec> points;  // room pixels; a sensor's contacts have none
  PhysicsVec normal;               // unit, from the handling instance towards the other
};

// One handler call due after a physics step: self's on_contact(other).
struct ContactEvent {
  InstanceId self = kNoInstance;
  InstanceId other = kNoInstance;
  ContactInfo info;
};

// The handler calls that the solver's touching contacts ask for, one per pair of instances and
// handling side, in instance order of the handling instance and then of the other. Only a type
// that declares a handler for the other's type gets a call.
std::vector<ContactEvent> collect_contact_events(b2World& solver);

}  // namespace rt
