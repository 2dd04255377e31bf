#pragma once
#include <string>

namespace rt {
class World;
}

namespace sdk {

// The remote-config service's stand-in: nothing is fetched from anywhere. Started online,
// it reports its fetch with {"id": "remote_config", "fetch": 1} after kAnswerFrames; offline,
// or scripted so, the report never comes.
void RemoteConfig_init(rt::World& world, const std::string& start_text, int mode);

}  // namespace sdk
