#include "services/config/remote_config_host.h"

#include "frame/FrameState.h"
#include "frame/logging.h"
#include "runtime/core/World.h"

namespace services {

bool reports_fetch(const nlohmann::json& m) {
  if (!m.is_object() || m.value("id", std::string()) != "remote_config") return false;
  auto fetch = m.find("fetch");
  if (fetch == m.end() || fetch->is_null()) return false;
  if (fetch->is_number()) return fetch->get<double>() != 0;
  if (fetch->is_boolean()) return fetch->get<bool>();
  return true;
}

void remote_config_host::on_async(const nlohmann::json& m) {
  if (!reports_fetch(m)) return;
  frame::sd(world(), "RemoteMonetez: fetch");
  world().state<frame::FrameState>().remote_init = 1;
}

}  // namespace services
