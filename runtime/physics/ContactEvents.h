#pragma once
#include <cstdint>
#include <utility>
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
// solver tracks. The calls change only when a pair of instances starts or stops touching (not
// when a wheel rolls from one edge of the ground onto the next), so most steps reuse the last
// step's. Most handlers never ask where they touch: a call's points are taken
// when its handler first asks, from the contact as the step left it. Anything that would change
// that contact before the last handler has run (a body moved by hand, a touch ending) first has
// every call's points taken as they stand (keep_points).
class ContactEvents {
 public:
  // The instances stay in memory until the frame's end, so a call keeps them by pointer; a
  // handler may still have destroyed them before their call.
  struct Call {
    Instance* self = nullptr;
    Instance* other = nullptr;
    InstanceId self_id = kNoInstance, other_id = kNoInstance;
    bool self_is_b = false;  // the pair's second instance by id: the normal is turned round
  };

  // From the solver, while it steps or changes its bodies.
  void begin_touch(b2Contact& contact);
  void end_touch(b2Contact& contact);

  // The calls of the pairs touching now; their handlers may run until end_calls().
  void collect();
  const std::vector<Call>& calls() const { return calls_; }
  // The contact of calls()[call] as its handler sees it; out's storage is reused.
  void fill(std::size_t call, ContactInfo& out) const;
  // Takes every call's points now, while the contacts are still as the step left them.
  void keep_points();
  void end_calls() { handling_ = false; }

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
  // A call's points in kept_points_, taken by keep_points().
  struct Kept {
    std::uint32_t first = 0, count = 0;
    PhysicsVec normal;
  };
  // By instance pair, the order of touching_.
  static bool by_pair(const Touch& x, const Touch& y);
  void rebuild_calls();
  // Whether the touch at i is of the same pair of instances as the one at j (false past the end).
  bool same_pair(std::size_t i, std::size_t j) const;
  // The touches of the call's pair, [first, last).
  std::pair<std::size_t, std::size_t> touches_of(const Call& call) const;
  // Appends the points of the touches [first, last) of one pair of instances; returns the
  // normal, from a to b.
  PhysicsVec add_points(std::size_t first, std::size_t last, std::vector<PhysicsVec>& points) const;

  // By instance pair; a pair's touches in the order they began, which its points keep.
  std::vector<Touch> touching_;
  std::vector<Call> calls_;
  bool calls_stale_ = false;  // a pair began or ended touching since the calls were made
  bool handling_ = false;     // between collect() and end_calls()
  bool points_kept_ = false;  // the handlers' points are in kept_, no longer in the touches
  std::vector<Kept> kept_;
  std::vector<PhysicsVec> kept_points_;
};

}  // namespace rt
