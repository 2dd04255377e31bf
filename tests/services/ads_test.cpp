#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "runtime/core/Launch.h"
#include "services/ServicesGame.h"
#include "services/ServicesState.h"
#include "services/ads/age_report.h"
#include "services/ads/mediation_child.h"
#include "services/config/build_config.h"

namespace services::test {
namespace {

using Values = std::vector<std::string>;

// The frame at which a condition first holds, -1 when it does not within max_frames.
template <class Pred>
long long frame_when(ServicesGame& s, Pred pred, int max_frames) {
  if (!s.g.h().step_until(pred, max_frames)) return -1;
  return static_cast<long long>(s.world().frame());
}

long long count(const Values& events, const std::string& event) {
  return std::count(events.begin(), events.end(), event);
}

TEST(AdController, StartsTheSdkWithTheBuildsKeyForTheSystem) {
  for (int os : {rt::kOsDesktop, rt::kOsIos, rt::kOsAndroid}) {
    support::GameOptions o;
    o.os = os;
    ServicesGame s(o);
    s.start();
    s.g.h().step_until([&] { return s.world().exists<mediation_child>(); }, 2000);
    const auto& config = build_config(s.world());
    EXPECT_EQ(s.sdk().app_key, os == rt::kOsIos ? config.ad_app_key_ios : config.ad_app_key_other) << os;
    EXPECT_EQ(s.sdk().app_key.size(), 9u);
  }
}

TEST(AdController, AFailedBannerLoadIsReportedAndAddedAgainFifteenSecondsLater) {
  ServicesGame s;
  s.sdk().failing_banner_loads = 1;
  s.start();
  const long long made = static_cast<long long>(s.world().frame());
  const long long first = frame_when(
      s, [&] { return s.sdk().banner_adds == 1; }, 2000);
  EXPECT_EQ(first - made, s.seconds(5));
  const long long second = frame_when(
      s, [&] { return s.sdk().banner_adds == 2; }, 2000);
  ASSERT_GT(second, 0);
  // The failure answer comes a moment after the add; the retry 15 s after that answer.
  EXPECT_NEAR(second - first, sdk::kAnswerFrames + s.seconds(15), 1);
  EXPECT_EQ(count(s.events(), R"(ads_counter {"no_fill":"banner"})"), 1);
  // The second load succeeds: nothing more is added or reported.
  s.g.h().step(s.seconds(60));
  EXPECT_EQ(s.sdk().banner_adds, 2);
  EXPECT_EQ(count(s.events(), R"(ads_counter {"no_fill":"banner"})"), 1);
  EXPECT_EQ(s.sdk().banner, sdk::SdkScript::Banner::none);  // removed 25 s after the menu hid it
}

TEST(AdController, TheInterstitialLoadsAfterThirtySecondsAndIsRetriedUntilItLoads) {
  ServicesGame s;
  s.sdk().failing_inter_loads = 2;
  s.start();
  const long long made = static_cast<long long>(s.world().frame());
  const long long first = frame_when(
      s, [&] { return s.sdk().inter_loads == 1; }, 4000);
  EXPECT_EQ(first - made, s.seconds(30));
  const long long third = frame_when(
      s, [&] { return s.sdk().inter_loads == 3; }, 4000);
  EXPECT_NEAR(third - first, 2 * (sdk::kAnswerFrames + s.seconds(15)), 2);
  s.g.h().step(s.seconds(120));
  EXPECT_EQ(s.sdk().inter_loads, 3);  // loaded, and never shown, so never loaded again
  EXPECT_EQ(s.world().the<mediation_child>()->int_load, 1);
  EXPECT_EQ(count(s.events(), R"(ads_counter {"no_fill":"inter"})"), 2);
}

TEST(AdController, RewardAnswersAreReportedWhenTheyFailAndLoggedAlways) {
  ServicesGame s;
  s.start();
  s.g.h().post_async({{"id", "ad_sdk"}, {"type", "reward"}, {"action", "load"}, {"sta", false}});
  s.g.h().post_async({{"id", "ad_sdk"}, {"type", "reward"}, {"action", "load"}, {"sta", true}});
  s.g.h().step();
  EXPECT_EQ(count(s.events(), R"(ads_counter {"no_fill":"reward"})"), 1);
  EXPECT_TRUE(s.g.log().contains("reward load = 0"));
  EXPECT_TRUE(s.g.log().contains("reward load = 1"));
}

// The banner is hidden at each room end except race to race, and removed 25 s after the
// last hiding; room_pre follows every room left but the transit room.
TEST(AdController, RoomEndsHideTheBannerAndTheLastHidingArmsItsRemoval) {
  ServicesGame s(whole_game());
  s.start();
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  EXPECT_EQ(s.world().state<frame::FrameState>().room_pre, frame::room::start_room);
  // The start room ended before the banner came: it is hidden on arrival and removed 25 s on.
  s.g.h().step(s.seconds(8));
  ASSERT_EQ(s.sdk().banner_adds, 1);
  frame::room_goto_ext(s.world(), frame::room::terrain_room, frame::kCrossFade, true);
  // The menu's room end runs in the frame its room changes.
  const long long hidden = frame_when(
      s, [&] { return s.world().room() != frame::room::menu; }, 200);
  ASSERT_TRUE(s.settle_in(frame::room::terrain_room));
  EXPECT_EQ(s.world().state<frame::FrameState>().room_pre, frame::room::menu);
  s.g.h().step(s.seconds(10));
  // A restart of the race keeps the banner state and does not put the removal off.
  frame::room_goto_ext(s.world(), frame::room::terrain_room, frame::kCrossFade, true);
  ASSERT_TRUE(s.settle_in(frame::room::terrain_room));
  const long long removed = frame_when(
      s, [&] { return s.sdk().banner_removals == 1; }, 4000);
  EXPECT_NEAR(removed - hidden, s.seconds(25), 1);
  EXPECT_TRUE(s.g.log().contains("REMOVE BANNER"));
  EXPECT_EQ(s.world().state<frame::FrameState>().room_pre, frame::room::terrain_room);
}

TEST(AgeGate, AConsentRequestDuringARaceShowsTheGateAtTheNextMenuEntryOnce) {
  ServicesGame s(whole_game());
  s.start();
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  ASSERT_TRUE(s.go(frame::room::terrain_room));
  ASSERT_TRUE(sdk::apply_sdk_script(s.world(), "consent"));
  s.g.h().step(30);
  EXPECT_EQ(s.world().room(), frame::room::terrain_room);  // the race is not interrupted
  EXPECT_EQ(s.world().state<ServicesState>().show_age_window, 1);

  frame::room_goto_ext(s.world(), frame::room::menu, frame::kCrossFade, true);
  ASSERT_TRUE(s.settle_in(frame::room::age_input));
  EXPECT_EQ(s.world().state<ServicesState>().show_age_window, 2);
  on_age_confirmed(s.world(), 34);
  s.world().goto_room(frame::room::menu);
  s.g.h().step(2);
  EXPECT_EQ(s.world().room(), frame::room::menu);
  EXPECT_EQ(s.sdk().age, 34);

  // A second request in the same run is not asked again.
  ASSERT_TRUE(sdk::apply_sdk_script(s.world(), "age_gate"));
  ASSERT_TRUE(s.go(frame::room::vehicle_choose));
  ASSERT_TRUE(s.go(frame::room::menu));
  s.g.h().step(5);
  EXPECT_EQ(s.world().room(), frame::room::menu);
  const Values events = s.events();
  EXPECT_EQ(count(events, R"(ads_counter {"age_gate":{"age_input":"34"}})"), 1);
  EXPECT_EQ(count(events, R"(ads_counter {"age_gate":{"adult":"1"}})"), 1);
}

TEST(AgeGate, TheConfirmedAgeGoesToTheSdkAndAnalyticsWithAdultAboveThirteen) {
  for (int age : {13, 14}) {
    ServicesGame s;
    on_age_confirmed(s.world(), age);
    EXPECT_EQ(s.sdk().age, age);
    EXPECT_EQ(
        s.events(),
        (Values{"ads_counter {\"age_gate\":{\"age_input\":\"" + std::to_string(age) + "\"}}",
                std::string("ads_counter {\"age_gate\":{\"adult\":\"") + (age > 13 ? "1" : "0") + "\"}}"}));
  }
}

}  // namespace
}  // namespace services::test
