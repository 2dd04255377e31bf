/*
 * Drives the service host through launches, menu entries and posted callbacks, and counts the
 * prompts recorded in the platform state. The rating tests carry saves from one harness to the
 * next or set the conditions by hand. The update tests hold the clock still and move it on
 * themselves, so that the waiting time is exact to the second. Answers arrive as async events, and
 * their effect is read from the game state, from the store on disk or from the next menu entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "frame/screens/room_numbers.h"
#include "frame/stores/stores.h"
#include "platform/PlatformState.h"
#include "platform/clock.h"
#include "runtime/core/Launch.h"
#include "runtime/harness/TempDir.h"
#include "services/ServicesGame.h"
#include "services/host/date_time_text.h"
#include "services/host/service_host.h"
#include "support/GameHarness.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

sdk::PlatformState& platform(support::GameHarness& g) { return g.world().state<sdk::PlatformState>(); }

// Copies the entries of one folder over those of another; files already there are overwritten, but
// files missing from the source are not removed.
void copy_saves(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from))
    fs::copy(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// One launch of the game on the saves kept in `saves`, as far as its first menu entry and one
// more; the rating prompts it made.
int rating_prompts_of_a_launch(const fs::path& saves) {
  support::GameHarness g;
  // The saves must be in place before the start room is entered, or this launch would count as the
  // first one again.
  copy_saves(saves, g.h().save_dir());
  g.enter(frame::room::start_room);
  EXPECT_TRUE(test::settle_in(g, frame::room::menu));
  EXPECT_TRUE(test::go(g, frame::room::vehicle_choose));
  EXPECT_TRUE(test::go(g, frame::room::menu));
  // The first menu entry has used up the flag by now, so the second entry cannot ask again.
  EXPECT_EQ(g.world().the<service_host>()->first_start, 0);
  // Hands the raised launch count to the next call, which builds a new harness and shares nothing
  // else with this one.
  copy_saves(g.h().save_dir(), saves);
  return platform(g).rating_prompts;
}

// The launch count lives in the settings, so the prompt follows launches, not menu entries.
TEST(HostPrompts, RatingComesAtTheFirstMenuEntryOfEveryThirdLaunch) {
  // The folder starts empty and serves all six launches, so launch 1 is a fresh install and
  // launches 3 and 6 expect one prompt each.
  rt::TempDir saves;
  for (int launch = 1; launch <= 6; ++launch) {
    SCOPED_TRACE(launch);
    EXPECT_EQ(rating_prompts_of_a_launch(saves.path()), launch % 3 == 0 ? 1 : 0);
  }
}

// The conditions of one menu entry: the launch, where it came from, the system, "rate".
TEST(HostPrompts, RatingConditions) {
  struct Case {
    const char* what;
    int os;
    int run;
    std::optional<int> from;
    int rate;
    int first_start;
    int rate_new, store_review;
  };
  const int start = frame::room::start_room, lang = frame::room::langSel;
  const Case cases[] = {
      {"third launch from the start room", rt::kOsDesktop, 3, start, 0, 1, 1, 0},
      {"sixth launch on Android", rt::kOsAndroid, 6, start, 0, 1, 1, 0},
      {"launch not a multiple of 3", rt::kOsDesktop, 4, start, 0, 1, 0, 0},
      {"first menu entry from the language screen", rt::kOsDesktop, 3, lang, 0, 1, 0, 0},
      {"a later menu entry", rt::kOsDesktop, 3, start, 0, 0, 0, 0},
      {"store page already opened", rt::kOsAndroid, 3, start, 1, 1, 0, 0},
      {"iOS asks the store whatever rate holds", rt::kOsIos, 3, start, 1, 1, 0, 1},
      {"iOS from the language screen", rt::kOsIos, 3, lang, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::GameHarness g(c.os);
    auto& host = g.world().create<service_host>(0, 0);
    host.persistent = true;
    // Set by hand in place of a real start-up, so each row can vary one condition; all of it must
    // be there before the menu is entered.
    host.first_start = c.first_start;
    g.state().run_count = c.run;
    g.state().room_pre = c.from;
    g.state().setting["rate"] = c.rate;
    g.enter(frame::room::menu);
    EXPECT_EQ(platform(g).rating_prompts, c.rate_new);
    EXPECT_EQ(platform(g).store_reviews, c.store_review);
    // The flag is cleared whether or not a prompt was made, so a first entry that fails a
    // condition is not made up for later in the same launch.
    EXPECT_EQ(host.first_start, 0);
  }
}

constexpr std::int64_t kDay = 24 * 60 * 60;

// One game with its host and a clock that the test moves. The harness is declared before the host
// because members are initialised in that order and the host is created in its world.
struct UpdateFlow {
  support::GameHarness g;
  service_host& host = g.world().create<service_host>(0, 0);
  std::int64_t now = *parse_date_time("2026-03-01 12:00:00");

  UpdateFlow() {
    // Keeps the host through the repeated menu entries, on which the reference held here depends.
    host.persistent = true;
    frame::get_setting(g.world());
    sdk::set_now(g.world(), now);
  }
  // Enters the menu and waits the check's 10 frames; whether the prompt was requested.
  bool menu_entry_asks() {
    // The counter runs on through the whole flow, so a new prompt shows as a rise above this
    // value.
    const int before = platform(g).update_prompts;
    g.enter(frame::room::menu);
    g.h().step(9);
    EXPECT_EQ(platform(g).update_prompts, before) << "not before 10 frames";
    // Makes 11 frames since the entry, one past the 10 of the wait.
    g.h().step(2);
    return platform(g).update_prompts > before;
  }
  // Posts the answer as the store's callback would come and steps once, so it has been handled on
  // return.
  void answer(const char* event) {
    g.h().post_async({{"id", "Update"}, {"event", event}});
    g.h().step();
  }
  // Moves the kept time and the game's clock together, so successive calls add up.
  void pass(std::int64_t seconds) { sdk::set_now(g.world(), now += seconds); }
  // Reads the file, not the state in memory, so it shows what a next launch would find; the file
  // must exist by then.
  json stored() { return *frame::load_store(g.world(), frame::kUpdateFile); }
};

// A new store asks at once; each close waits out 2 days; two closes end it until the installed
// version is reported the newest; what the closes leave is on disk for the next launch.
TEST(HostPrompts, UpdatePromptCycle) {
  UpdateFlow f;
  EXPECT_TRUE(f.menu_entry_asks());
  EXPECT_TRUE(f.menu_entry_asks()) << "no answer: asked again at the next entry";
  f.answer("Flexible_close");
  EXPECT_EQ(f.stored()["flexible_start"], 1);
  EXPECT_EQ(f.stored()["last_showFlex"], "2026-03-01 12:00:00");
  f.pass(2 * kDay);
  EXPECT_FALSE(f.menu_entry_asks()) << "exactly 2 days is not yet more than 2 days";
  // One second decides it: 172,800 seconds after the close are refused, 172,801 are enough.
  f.pass(1);
  EXPECT_TRUE(f.menu_entry_asks());
  f.answer("Immediate_close");
  EXPECT_EQ(f.g.state().updMap["immediate_start"], 1);
  EXPECT_EQ(f.stored()["immediate_start"], 0) << "not saved";
  f.answer("Flexible_close");
  f.answer("Some_other_event");
  f.pass(400 * kDay);
  // The last close is 400 days old, so it is the count of closes that holds the prompt back, not
  // the wait.
  EXPECT_FALSE(f.menu_entry_asks()) << "two closes";
  f.answer("Last_ver");
  // The report resets the whole store, both the counts and the date of the last close, so the next
  // entry asks with no further wait.
  EXPECT_EQ(f.stored(), frame::default_update_store());
  EXPECT_TRUE(f.menu_entry_asks());
}

TEST(HostPrompts, UnreadableLastCloseCountsAsNever) {
  UpdateFlow f;
  f.g.state().updMap["last_showFlex"] = "yesterday";
  EXPECT_TRUE(f.menu_entry_asks());
  // A number where text is expected must be taken like a bad date, without an exception from the
  // JSON access.
  f.g.state().updMap["last_showFlex"] = 42;
  EXPECT_TRUE(f.menu_entry_asks());
}

TEST(HostPrompts, RemoteConfigArrivalAndOtherCallbacks) {
  support::GameHarness g;
  g.world().create<service_host>(0, 0).persistent = true;
  g.add_room(1, "empty");
  g.enter(1);
  // Covers a failed fetch, a missing field, values of the wrong type and a message that is no
  // object. They share one harness, so a flag raised by one of them would stay up and fail the
  // test.
  for (const json& ignored : {json{{"id", "remote_config"}, {"fetch", 0}}, json{{"id", "remote_config"}},
                              json{{"id", 7}, {"fetch", 1}}, json{{"id", "Update"}, {"event", 3}}, json("text")}) {
    g.h().post_async(ignored);
    g.h().step();
    EXPECT_EQ(g.state().remote_init, 0) << ignored.dump();
  }
  g.h().post_async({{"id", "remote_config"}, {"fetch", 1}});
  g.h().step();
  EXPECT_EQ(g.state().remote_init, 1);
}

}  // namespace
}  // namespace services
