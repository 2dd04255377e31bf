/*
 * Notes and counts a prompt request in SdkScript, and posts the closing answer only while
 * close_update_prompt is set.
 */
#include "platform/update_sdk.h"

#include <nlohmann/json.hpp>

#include "platform/sdk_script.h"
#include "runtime/core/World.h"

namespace sdk {

void popUP_update(rt::World& world, int /*mode*/) {
  SdkScript& s = sdk_script(world);
  s.calls.emplace_back("popUP_update");
  ++s.update_prompts;
  if (s.close_update_prompt) world.post_async({{"id", "Update"}, {"event", "Flexible_close"}}, kAnswerFrames);
}

}  // namespace sdk
