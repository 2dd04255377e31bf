/*
 * Follows the remote config service from the draw or reading of the player's test group to the
 * answer of its fetch. The group must be saved before the service starts, since the start text
 * carries it. The fetch then raises remote_init, for which a first start on Android waits a
 * limited time.
 */
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "frame/stores/stores.h"
#include "runtime/core/Launch.h"
#include "services/ServicesGame.h"
#include "services/config/remote_config_host.h"

namespace services::test {
namespace {

TEST(RemoteConfig, AFreshInstallDrawsAGroupAndSavesItBeforeStartingTheService) {
  std::set<std::string> groups;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    ServicesGame s;
    // Must come before start(), which draws the group.
    s.world().random().seed(seed);
    s.start();
    const std::string group = s.world().first<remote_config_host>()->group;
    groups.insert(group);
    EXPECT_EQ(s.sdk().remote_start, group + ";not_initialise;enable_advideo;0;advideo_ab_test_iteration;0");
    // Saved at once: a game killed right after the start keeps its group.
    EXPECT_EQ(s.g.h().load_store(frame::kSettingsFile).value_or(nlohmann::json())["remote_group"], group);
  }
  // Eight seeds are enough to bring up both groups, and the exact set rules out a third.
  EXPECT_EQ(groups, (std::set<std::string>{"monetization_a", "monetization_b"}));
}

TEST(RemoteConfig, AStoredGroupIsKeptAndStartsTheServiceWithItsText) {
  ServicesGame s;
  auto settings = frame::default_settings();
  settings["remote_group"] = "monetization_b";
  // Saved before the start so that the start-up finds a group and has none to draw.
  ASSERT_TRUE(frame::save_store(s.world(), frame::kSettingsFile, settings));
  s.start();
  EXPECT_EQ(s.sdk().remote_start,
            "monetization_b;not_initialise;enable_advideo;0;advideo_ab_test_iteration;0");
  EXPECT_EQ(s.world().state<frame::FrameState>().setting["remote_group"], "monetization_b");
}

TEST(RemoteConfig, TheFetchRaisesRemoteInitAndAFetchThatNeverComesLeavesTheStartUpToItsLimit) {
  ServicesGame online;
  online.start();
  online.g.h().step(sdk::kAnswerFrames + 2);
  EXPECT_EQ(online.g.state().remote_init, 1);
  EXPECT_TRUE(online.g.log().contains("RemoteMonetez: fetch"));

  // A first start on Android waits up to 3 s twice for the fetch; without it the wait runs out.
  for (const char* never : {"no_fetch", "offline"}) {
    support::GameOptions o;
    o.os = rt::kOsAndroid;
    ServicesGame s(o);
    // The script must be applied before the start, or the service could already be answering as
    // usual.
    ASSERT_TRUE(sdk::apply_sdk_script(s.world(), never));
    s.start();
    s.g.h().post_async({{"id", "assets_copy"}});
    ASSERT_TRUE(s.g.h().step_until([&] { return s.world().room() == frame::room::menu; }, 2000)) << never;
    // Reaching the menu alone would not show that the game waited: two waits of 3 s mean more than
    // 6 s of frames, while the 2000 frames above cap the run.
    EXPECT_GT(s.world().frame(), static_cast<std::uint64_t>(2 * s.seconds(3))) << never;
    EXPECT_EQ(s.g.state().remote_init, 0) << never;
  }

  // An answer that reports a failed fetch must leave the flag down, just as no answer does.
  ServicesGame zero;
  zero.start();
  zero.g.h().post_async({{"id", "remote_config"}, {"fetch", 0}});
  zero.g.h().step();
  EXPECT_EQ(zero.g.state().remote_init, 0);
}

}  // namespace
}  // namespace services::test
