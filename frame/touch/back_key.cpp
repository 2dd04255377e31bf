#include "frame/touch/back_key.h"

namespace frame {

void deliver_back_key(rt::World& world, bool tracking_only) {
  auto& press = world.state<BackKeyPress>();
  if (press.delivering) return;  // a handler that taps the back key again does not recurse
  std::vector<rt::Ref<rt::Instance>> receivers;
  press.before.clear();
  world.each<rt::Instance>([&](rt::Instance& i) {
    press.before.push_back(&i);
    auto* r = dynamic_cast<BackKeyReceiver*>(&i);
    if (r && (!tracking_only || r->track_back_key)) receivers.emplace_back(&i);
  });
  // Destroyed instances keep their memory until the frame ends, so the snapshot stays valid
  // for the whole delivery.
  press.delivering = true;
  for (auto& ref : receivers)
    if (rt::Instance* i = ref.get()) dynamic_cast<BackKeyReceiver*>(i)->back_key_event();
  press.delivering = false;
  press.before.clear();
}

}  // namespace frame
