#pragma once
#include <vector>

#include "runtime/core/Ref.h"
#include "runtime/core/World.h"

namespace frame {

// An instance that can receive the back key. Any object type may be one; it receives the
// key from the dispatcher while track_back_key is true.
class BackKeyReceiver {
 public:
  virtual ~BackKeyReceiver() = default;
  virtual void back_key_event() = 0;
  int track_back_key = 0;
};

// The instances alive when the current back-key delivery began, so that every receiver of
// one press decides on the state from before it.
struct BackKeyPress {
  std::vector<rt::Instance*> before;
  bool delivering = false;
};

// Sends back_key_event to every receiver alive now (only the tracking ones when
// tracking_only), in instance order.
void deliver_back_key(rt::World& world, bool tracking_only);

// Whether an instance of T exists, as seen at the back-key press being delivered (or now,
// outside a delivery). A dialog closed by an earlier receiver of the same press still counts.
template <class T>
bool seen_at_press(rt::World& world) {
  const auto& press = world.state<BackKeyPress>();
  if (!press.delivering) return world.exists<T>();
  for (rt::Instance* i : press.before)
    if (dynamic_cast<T*>(i)) return true;
  return false;
}

}  // namespace frame
