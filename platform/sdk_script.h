#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/SdkScript.h"

namespace rt {
class World;
}

namespace sdk {

SdkScript& sdk_script(rt::World& world);
// Notes a call in SdkScript::calls, which keeps the newest kKeptCalls.
void note_call(rt::World& world, const char* call);
inline constexpr std::size_t kKeptCalls = 256;

// How long a stand-in takes to answer a call, in frames.
inline constexpr int kAnswerFrames = 20;

// Scripted happenings by name, as `--sdk` and tests give them: "banner_fail", "inter_fail",
// "consent" (the consent flow asks, and asks for an age check), "age_gate" (only the age
// check), "no_fetch", "update_close" (the player closes the update prompt), "offline".
// False for a name it does not know.
bool apply_sdk_script(rt::World& world, std::string_view what);
bool knows_sdk_script(std::string_view what);
// The names apply_sdk_script knows, for the usage text.
std::string sdk_script_names();

}  // namespace sdk
