#include "services/gates/age_input_controller.h"

#include <nlohmann/json.hpp>

#include "runtime/core/World.h"
#include "services/ServicesState.h"

namespace services {

void age_input_controller::on_create() {
  NameRoomMenu = 12;
  world().state<ServicesState>().show_age_window = 0;
}

void age_input_controller::on_async(const nlohmann::json& m) {
  if (!m.is_object() || m.value("id", std::string()) != "ad_sdk" || m.value("type", std::string()) != "cmp")
    return;
  auto& show = world().state<ServicesState>().show_age_window;
  if (m.value("action", std::string()) == "age_gate" && show == 0) show = 1;
}

}  // namespace services
