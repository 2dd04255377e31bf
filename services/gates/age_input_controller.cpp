/*
 * Turns the ad SDK's "cmp" callbacks into a raised show_age_window flag or a consent report, and
 * ignores other callbacks.
 */
#include "services/gates/age_input_controller.h"

#include <nlohmann/json.hpp>

#include "platform/ad_sdk.h"
#include "runtime/core/World.h"
#include "services/ServicesState.h"
#include "services/gates/age/consent_report.h"
#include "services/host/callback_text.h"

namespace services {

void age_input_controller::on_create() {
  NameRoomMenu = 12;
  world().state<ServicesState>().show_age_window = 0;
}

void age_input_controller::on_async(const nlohmann::json& m) {
  if (callback_text(m, "id") != "ad_sdk" || callback_text(m, "type") != "cmp") return;
  const std::string action = callback_text(m, "action");
  auto& show = world().state<ServicesState>().show_age_window;
  // Only 0 becomes 1, so a repeated request leaves any other value as it is.
  if (action == "age_gate" && show == 0) show = 1;
  if (action == "consent_get") report_consent_once(world(), sdk::AdSdk_readConsent(world()));
}

}  // namespace services
