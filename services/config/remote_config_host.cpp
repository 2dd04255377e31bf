/*
 * Settles the install's group at creation and hands it to the remote-config service as part of the
 * start text. A group already in the settings is reused; otherwise one is drawn and saved before
 * the service starts, so later launches find the same one. Callbacks arrive afterwards in
 * on_async, which logs only those that record_remote_config accepts.
 */
#include "services/config/remote_config_host.h"

#include <nlohmann/json.hpp>

#include "frame/FrameState.h"
#include "frame/logging.h"
#include "frame/stores/stores.h"
#include "platform/remote_config_sdk.h"
#include "runtime/core/World.h"
#include "services/host/remote_config_arrival.h"

namespace services {

namespace {

bool is_group(const nlohmann::json& v) { return v == "monetization_a" || v == "monetization_b"; }

}  // namespace

bool reports_fetch(const nlohmann::json& m) { return remote_config_fetched(m); }

// Key and default alternate between semicolons, so the group's own default is "not_initialise" and
// the other two keys default to 0.
std::string remote_start_text(const std::string& g) {
  return g + ";not_initialise;enable_advideo;0;advideo_ab_test_iteration;0";
}

void remote_config_host::on_create() {
  rt::World& w = world();
  auto& setting = w.state<frame::FrameState>().setting;
  const auto stored = setting.find("remote_group");
  // A stored value that is neither group name, or no string at all, is replaced by a new draw.
  if (stored != setting.end() && is_group(*stored)) {
    group = stored->get<std::string>();
  } else {
    group = w.random().integer(1) == 1 ? "monetization_a" : "monetization_b";
    setting["remote_group"] = group;
    frame::save_settings(w);
  }
  sdk::RemoteConfig_init(w, remote_start_text(group), 0);
}

void remote_config_host::on_async(const nlohmann::json& m) {
  if (!record_remote_config(world(), m)) return;
  frame::sd(world(), "RemoteMonetez: fetch");
}

}  // namespace services
