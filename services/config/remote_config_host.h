#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "runtime/core/Instance.h"

namespace services {

// The lasting remote-config host: puts the install in one of two groups once, for good,
// starts the remote-config service with it and raises remote_init when the service reports
// its fetch. Without the network the report may never come; nothing but the start-up's wait
// depends on it.
class remote_config_host : public rt::Instance {
 public:
  void on_create() override;
  void on_async(const nlohmann::json& message) override;
  void on_draw() override {}

  std::string group;
};

// Whether a "remote_config" callback reports a fetch ("fetch" present and not 0).
bool reports_fetch(const nlohmann::json& message);
// The service's start text: the group's key and two more keys, each with its default.
std::string remote_start_text(const std::string& group);

}  // namespace services
