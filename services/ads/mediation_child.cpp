/*
 * Drives the ad SDK with timers and its asynchronous answers. on_create starts the SDK and arms
 * the first banner and interstitial requests; on_timer sends them, and a failed answer arriving
 * through on_async arms the matching timer again. Leaving a room or the kHideBanner event hides
 * the banner and starts the countdown to its removal.
 */
#include "services/ads/mediation_child.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "frame/FrameState.h"
#include "frame/logging.h"
#include "frame/screens/room_numbers.h"
#include "platform/ad_sdk.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "services/analytics/analytics.h"
#include "services/config/build_config.h"

namespace services {

namespace {

// "sta" as the SDK sends it: 1 or true for success.
int load_status(const nlohmann::json& m) {
  // A missing sta, a number other than 1 or a string, even "1", counts as failure.
  auto sta = m.find("sta");
  if (sta == m.end()) return 0;
  if (sta->is_boolean()) return sta->get<bool>() ? 1 : 0;
  if (sta->is_number()) return sta->get<double>() == 1 ? 1 : 0;
  return 0;
}

std::string text_of(const nlohmann::json& m, const char* key) {
  auto it = m.find(key);
  return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void report_no_fill(rt::World& world, const char* kind) {
  if (auto* a = world.the<analytics>()) a->no_fill(kind);
}

}  // namespace

void mediation_child::on_create() {
  rt::World& w = world();
  w.state<frame::FrameState>().room_pre.reset();
  ads_list = {frame::room::terrain_room};
  int_load = 0;
  sdk::AdSdk_Init(w, ad_app_key(build_config(w), w.state<rt::Launch>().os), 0);
  timers[kBannerAddTimer] = seconds(5);
  timers[kInterLoadTimer] = seconds(30);
}

void mediation_child::on_timer(int timer) {
  rt::World& w = world();
  if (timer == kBannerAddTimer) {
    sdk::AdSdk_AddBanner(w);
  } else if (timer == kInterLoadTimer) {
    // No new request goes out while an interstitial is loaded.
    if (int_load == 0) sdk::AdSdk_LoadInterstitial(w);
  } else if (timer == kBannerRemoveTimer) {
    frame::sd(w, "REMOVE BANNER");
    sdk::AdSdk_RemoveBanner(w);
  }
}

void mediation_child::on_room_end() {
  rt::World& w = world();
  // Leaving free_res_room changes nothing, so room_pre still names the room before it.
  if (w.room() == frame::room::free_res_room) return;
  w.state<frame::FrameState>().room_pre = w.room();
  const auto& next = w.state<frame::FrameState>().room_next_;
  // The banner stays only if both rooms are in ads_list; with no next room known it is hidden.
  if (next && banner_room(*next) && banner_room(w.room())) return;
  hide_banner();
}

void mediation_child::on_user(int n) {
  if (n == kHideBanner) hide_banner();
}

void mediation_child::hide_banner() {
  sdk::AdSdk_SetBannerVisibility(world(), 0);
  // Hiding again restarts the countdown: hidden at 0 s and at 10 s, the banner is removed at 35 s.
  timers[kBannerRemoveTimer] = seconds(25);
  frame::sd(world(), "SET BANNER VIS 0");
}

void mediation_child::on_async(const nlohmann::json& m) {
  if (!m.is_object() || text_of(m, "id") != "ad_sdk") return;
  if (text_of(m, "action") == "load") on_load_answer(m);
}

void mediation_child::on_load_answer(const nlohmann::json& m) {
  rt::World& w = world();
  const std::string type = text_of(m, "type");
  const int sta = load_status(m);
  if (type == "banner") {
    if (sta == 1) return;
    report_no_fill(w, "banner");
    timers[kBannerAddTimer] = seconds(15);
  } else if (type == "inter") {
    // A failure also clears int_load, which lets the timer armed below send another request.
    int_load = sta;
    if (int_load != 0) return;
    report_no_fill(w, "inter");
    timers[kInterLoadTimer] = seconds(15);
  } else if (type == "reward") {
    if (sta == 0) report_no_fill(w, "reward");
    frame::sd(w, "reward load = " + std::to_string(sta));
  }
}

// Converts to frames, 15 s at 60 fps being 900, and gives at least 1 so that the timer is armed
// even at a very low s * fps.
int mediation_child::seconds(int s) const { return std::max(1, s * world().fps()); }

bool mediation_child::banner_room(int room) const {
  return std::find(ads_list.begin(), ads_list.end(), room) != ads_list.end();
}

}  // namespace services
