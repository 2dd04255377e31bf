#include "services/gates/age_input_controller.h"

#include <nlohmann/json.hpp>

#include "runtime/core/World.h"
#include "services/ServicesState.h"
#include "services/gates/age/consent_report.h"

namespace services {

namespace {

// The ad SDK's consent value as its consent read gives it; the desktop build's SDK reports
// consent given.
std::string read_ad_consent(rt::World& /*world*/) { return "1"; }

}  // namespace

void age_input_controller::on_create() {
  NameRoomMenu = 12;
  world().state<ServicesState>().show_age_window = 0;
}

void age_input_controller::on_async(const nlohmann::json& m) {
  if (!m.is_object() || m.value("id", std::string()) != "ad_sdk" || m.value("type", std::string()) != "cmp")
    return;
  const std::string action = m.value("action", std::string());
  auto& show = world().state<ServicesState>().show_age_window;
  if (action == "age_gate" && show == 0) show = 1;
  if (action == "consent_get") report_consent_once(world(), read_ad_consent(world()));
}

}  // namespace services
