/*
 * Sets first_start at creation and remote_init once reports_fetch accepts a callback; other
 * callbacks change nothing here.
 */
#include "services/service_host.h"

#include "frame/FrameState.h"
#include "runtime/core/World.h"
#include "services/remote_config_host.h"

namespace services {

void service_host::on_create() { first_start = 1; }

void service_host::on_async(const nlohmann::json& m) {
  if (reports_fetch(m)) world().state<frame::FrameState>().remote_init = 1;
}

}  // namespace services
