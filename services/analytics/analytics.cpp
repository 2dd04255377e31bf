#include "services/analytics/analytics.h"

#include "frame/FrameState.h"
#include "runtime/core/World.h"
#include "services/analytics/send_event.h"

namespace services {

void analytics::on_create() {
  rt::World& w = world();
  send_event(w, "session_numb", {std::to_string(w.state<frame::FrameState>().run_count)});
  send_event(w, "new_session", {});
}

}  // namespace services
