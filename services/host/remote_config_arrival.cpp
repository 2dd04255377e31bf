/*
 * Decides whether a callback reports a finished fetch and, if it does, sets remote_init in the
 * frame state.
 */
#include "services/host/remote_config_arrival.h"

#include <nlohmann/json.hpp>
#include <string>

#include "frame/FrameState.h"
#include "runtime/core/World.h"
#include "services/host/callback_text.h"

namespace services {

bool remote_config_fetched(const nlohmann::json& m) {
  if (callback_text(m, "id") != "remote_config") return false;
  auto fetch = m.find("fetch");
  if (fetch == m.end() || fetch->is_null()) return false;
  if (fetch->is_number()) return fetch->get<double>() != 0;
  if (fetch->is_boolean()) return fetch->get<bool>();
  // A value of any other kind, such as a string, counts by being there, whatever it says.
  return true;
}

bool record_remote_config(rt::World& world, const nlohmann::json& m) {
  if (!remote_config_fetched(m)) return false;
  world.state<frame::FrameState>().remote_init = 1;
  return true;
}

}  // namespace services
