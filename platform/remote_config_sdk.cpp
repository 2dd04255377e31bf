/*
 * Records the start text and the call in the shared SdkScript, then posts the fetch report unless
 * answers are off, the fetch is scripted away or the game is offline.
 */
#include "platform/remote_config_sdk.h"

#include <nlohmann/json.hpp>

#include "platform/network_state.h"
#include "platform/sdk_script.h"
#include "runtime/core/World.h"

namespace sdk {

void RemoteConfig_init(rt::World& world, const std::string& start_text, int /*mode*/) {
  SdkScript& s = sdk_script(world);
  note_call(world, "RemoteConfig_init");
  s.remote_start = start_text;
  if (!s.answers || s.fetch_never || !is_online(world)) return;
  world.post_async({{"id", "remote_config"}, {"fetch", 1}}, kAnswerFrames);
}

}  // namespace sdk
