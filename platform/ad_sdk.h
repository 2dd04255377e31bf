#pragma once
#include <string>

namespace rt {
class World;
}

namespace sdk {

// The ad-mediation SDK's stand-in. It shows nothing on screen, ever: it keeps the banner's
// state, answers loads with "ad_sdk" callbacks ({"type": "banner" | "inter", "action":
// "load", "sta": 1 or 0}) after kAnswerFrames, and fails the loads a script asks it to.
void AdSdk_Init(rt::World& world, const std::string& app_key, int mode);
void AdSdk_AddBanner(rt::World& world);
void AdSdk_SetBannerVisibility(rt::World& world, int visible);
void AdSdk_RemoveBanner(rt::World& world);
void AdSdk_LoadInterstitial(rt::World& world);
std::string AdSdk_readConsent(rt::World& world);
void AdSdk_setAge(rt::World& world, int age);

}  // namespace sdk
