#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "runtime/core/Instance.h"

namespace services {

// The lasting remote-config host: raises remote_init when the service reports its fetch.
class remote_config_host : public rt::Instance {
 public:
  void on_async(const nlohmann::json& message) override;
  void on_draw() override {}

  std::string group;
};

// Whether a "remote_config" callback reports a fetch ("fetch" present and not 0).
bool reports_fetch(const nlohmann::json& message);

}  // namespace services
