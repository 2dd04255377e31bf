#include "platform/sdk_script.h"

#include <nlohmann/json.hpp>

#include "platform/network_state.h"
#include "runtime/core/World.h"

namespace sdk {

namespace {

const char* const kNames[] = {"banner_fail", "inter_fail",   "consent", "age_gate",
                              "no_fetch",    "update_close", "offline"};

void post_cmp(rt::World& world, const char* action) {
  world.post_async({{"id", "ad_sdk"}, {"type", "cmp"}, {"action", action}});
}

}  // namespace

SdkScript& sdk_script(rt::World& world) { return world.state<SdkScript>(); }

void note_call(rt::World& world, const char* call) {
  auto& calls = sdk_script(world).calls;
  // The front entry is the oldest: with 256 calls noted, it goes before the new one lands at the
  // back.
  if (calls.size() >= kKeptCalls) calls.erase(calls.begin());
  calls.emplace_back(call);
}

bool apply_sdk_script(rt::World& world, std::string_view what) {
  SdkScript& s = sdk_script(world);
  if (what == "banner_fail") {
    // A counter, not a flag: giving the name twice asks for two failed loads.
    ++s.failing_banner_loads;
  } else if (what == "inter_fail") {
    ++s.failing_inter_loads;
  } else if (what == "consent") {
    post_cmp(world, "consent_get");
    post_cmp(world, "age_gate");
  } else if (what == "age_gate") {
    post_cmp(world, "age_gate");
  } else if (what == "no_fetch") {
    s.fetch_never = true;
  } else if (what == "update_close") {
    world.post_async({{"id", "Update"}, {"event", "Flexible_close"}});  // the player closes the prompt
  } else if (what == "offline") {
    set_online(world, false);
  } else {
    return false;
  }
  return true;
}

bool knows_sdk_script(std::string_view what) {
  for (const char* name : kNames)
    if (what == name) return true;
  return false;
}

std::string sdk_script_names() {
  std::string names;
  for (const char* name : kNames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

}  // namespace sdk
