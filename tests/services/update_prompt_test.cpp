/*
 * Checks that an update prompt the player has closed is not requested again while the same run
 * moves between rooms, by counting matching lines in the game's log.
 */
#include <gtest/gtest.h>

#include "frame/stores/stores.h"
#include "services/ServicesGame.h"

namespace services::test {
namespace {

long long prompts_requested(support::GameHarness& g) {
  const auto& lines = g.log().history();
  return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    // Searching backwards from position 0 can match only at the start, so a line that merely
    // quotes this text further in is not counted.
    return l.rfind("store: update prompt requested", 0) == 0;
  });
}

TEST(UpdatePrompt, APromptThePlayerClosedDoesNotComeBackInTheSameRun) {
  ServicesGame s;
  s.start();
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  s.g.h().step(15);
  if (prompts_requested(s.g) == 0) GTEST_SKIP() << "this build's services host offers no update prompt yet";
  EXPECT_EQ(prompts_requested(s.g), 1);
  ASSERT_TRUE(sdk::apply_sdk_script(s.world(), "update_close"));
  s.g.h().step(2);
  // When nothing loads, the null JSON value yields null for the key, so the comparison fails
  // without throwing.
  EXPECT_EQ(s.g.h().load_store(frame::kUpdateFile).value_or(nlohmann::json())["flexible_start"], 1);

  for (int room :
       {frame::room::vehicle_choose, frame::room::menu, frame::room::map_choose, frame::room::menu})
    ASSERT_TRUE(s.go(room));
  s.g.h().step(30);
  EXPECT_EQ(prompts_requested(s.g), 1);
}

}  // namespace
}  // namespace services::test
