#pragma once
#include <nlohmann/json_fwd.hpp>

#include "runtime/core/Instance.h"

namespace services {

// The lasting age-gate controller: takes the ad SDK's request for an age check.
class age_input_controller : public rt::Instance {
 public:
  void on_create() override;
  void on_async(const nlohmann::json& message) override;
  void on_draw() override {}

  int NameRoomMenu = 12;
};

}  // namespace services
