/*
 * Stands in for the ad calls by recording each one by name and working on the world's SdkScript.
 * Loads go on to answer_load, which posts their result as an async message a fixed number of
 * frames later.
 */
#include "platform/ad_sdk.h"

#include <nlohmann/json.hpp>

#include "platform/sdk_script.h"
#include "runtime/core/World.h"

namespace sdk {

namespace {

SdkScript& noted(rt::World& world, const char* call) {
  note_call(world, call);
  return sdk_script(world);
}

// A load answers with success unless the script still owes failures of that kind.
void answer_load(rt::World& world, const char* type, int& failing) {
  SdkScript& s = sdk_script(world);
  // Without a started key nothing is posted, and the count of owed failures stays untouched.
  if (!s.answers || s.app_key.empty()) return;
  const bool ok = failing == 0;
  // failing refers to the script's own counter: at 2, two loads report sta 0 and the third reports
  // 1.
  if (!ok) --failing;
  world.post_async({{"id", "ad_sdk"}, {"type", type}, {"action", "load"}, {"sta", ok ? 1 : 0}},
                   kAnswerFrames);
}

}  // namespace

void AdSdk_Init(rt::World& world, const std::string& app_key, int /*mode*/) {
  noted(world, "AdSdk_Init").app_key = app_key;
}

void AdSdk_AddBanner(rt::World& world) {
  SdkScript& s = noted(world, "AdSdk_AddBanner");
  ++s.banner_adds;
  s.banner = SdkScript::Banner::hidden;  // loaded in the background; this build never shows it
  answer_load(world, "banner", s.failing_banner_loads);
}

void AdSdk_SetBannerVisibility(rt::World& world, int /*visible*/) {
  SdkScript& s = noted(world, "AdSdk_SetBannerVisibility");
  // A banner that was never added or was removed stays none, whatever visibility is asked.
  if (s.banner != SdkScript::Banner::none) s.banner = SdkScript::Banner::hidden;
}

void AdSdk_RemoveBanner(rt::World& world) {
  SdkScript& s = noted(world, "AdSdk_RemoveBanner");
  ++s.banner_removals;
  s.banner = SdkScript::Banner::none;
}

void AdSdk_LoadInterstitial(rt::World& world) {
  SdkScript& s = noted(world, "AdSdk_LoadInterstitial");
  ++s.inter_loads;
  answer_load(world, "inter", s.failing_inter_loads);
}

std::string AdSdk_readConsent(rt::World& world) { return noted(world, "AdSdk_readConsent").consent; }

void AdSdk_setAge(rt::World& world, int age) { noted(world, "AdSdk_setAge").age = age; }

}  // namespace sdk
