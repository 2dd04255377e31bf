/*
 * Forwards the request to the current service_host, looked up anew at each call.
 */
#include "services/host/rebuild_dialog_texts.h"

#include "runtime/core/World.h"
#include "services/host/service_host.h"

namespace services {

void rebuild_dialog_texts(rt::World& world) {
  if (auto* host = world.the<service_host>()) host->renew_dialog_texts();
}

}  // namespace services
