#pragma once
#include <nlohmann/json_fwd.hpp>

namespace rt {
class World;
}

namespace services {

// Whether a callback is the remote-config service reporting its fetch ("fetch" present and
// not 0).
bool remote_config_fetched(const nlohmann::json& message);
// Notes the fetch's arrival (remote_init, which the start-up waits for); true when message
// reported it. Every instance that handles "remote_config" may call it.
bool record_remote_config(rt::World& world, const nlohmann::json& message);

}  // namespace services
