/*
 * Runs the start-up from the start room to the first screen on desktop, iOS and Android, and
 * checks the order and timing of its steps. StartUp advances the game frame by frame and after
 * each one gathers the new log lines that begin with "start: ", together with their frame; the
 * tests compare these lines and the distances between them. What decides the path, such as the
 * marker file, the stored settings, the device language or the display size, has to be set before
 * open(), while asynchronous reports are posted after it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "frame/screens/bg.h"
#include "frame/screens/room_numbers.h"
#include "frame/startup/main.h"
#include "frame/startup/start.h"
#include "frame/stores/stores.h"
#include "frame/touch/mtPool.h"
#include "platform/analytics_sdk.h"
#include "runtime/storage/ProtectedStore.h"
#include "services/ads/mediation_child.h"
#include "services/analytics/analytics.h"
#include "services/config/remote_config_host.h"
#include "services/gates/age_input_controller.h"
#include "services/host/service_host.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

// The start-up's log lines with the frame each was written in (0: while the room opened).
class StartUp {
 public:
  explicit StartUp(int os) : g(os) {}

  // Collects once before any step, because on desktop the first lines are written while the room
  // opens.
  void open() {
    g.world().start_in(room::start_room);
    collect();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      g.h().step();
      collect();
    }
  }
  // Steps until the first screen after the start room has started.
  bool run_to_first_screen(int max_frames = 2000) {
    // The room is checked before each step, so no extra frame runs once the first screen is there.
    // The free_res_room passed on the way does not count as a screen.
    for (int i = 0; i < max_frames; ++i) {
      int r = g.world().room();
      if (r != room::start_room && r != room::free_res_room) return true;
      step();
    }
    // The frame limit turns a start-up that hangs into a failed test instead of an endless loop.
    return false;
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& [f, l] : timeline) out.push_back(l);
    return out;
  }
  long long frame_of(const std::string& line) const {
    for (const auto& [f, l] : timeline)
      if (l == line) return f;
    // -1 means the line was not written. Two missing lines would compare equal, so tests that
    // expect two lines in the same frame also check the whole list.
    return -1;
  }
  // With this file present the game takes the run for a later start; a first start writes the same
  // content itself.
  void write_marker() { rt::write_text_file(g.h().save_dir() / "first_start.txt", "kek"); }

  support::GameHarness g;
  std::vector<std::pair<long long, std::string>> timeline;

 private:
  // Takes only what was added to the log since the last call. The frame counter has already
  // counted the step that wrote a line, so one is taken off: a line from the first step gets frame
  // 0.
  void collect() {
    const auto& history = g.log().history();
    for (; seen_ < history.size(); ++seen_)
      if (history[seen_].rfind("start: ", 0) == 0)
        timeline.emplace_back(static_cast<long long>(g.world().frame()) - 1, history[seen_]);
  }
  // Index of the first log entry not yet looked at; it passes other entries too, so none is read
  // twice.
  std::size_t seen_ = 0;
};

// Names the persistent instances in the order the world visits them, leaving out the two that
// belong to a room change, so that the order can be compared as well as the set.
std::vector<std::string> lasting_in_order(rt::World& world) {
  std::vector<std::string> names;
  world.each<rt::Instance>([&](rt::Instance& i) {
    // The screen transition also lives through a change, for its length only.
    if (i.persistent && i.object_name() != "swap_room" && i.object_name() != "free_res")
      names.push_back(i.object_name());
  });
  return names;
}

// The same eight are expected on all three platforms, however long the start-up takes to make
// them.
const std::vector<std::string> kLasting = {
    "age_input_controller", "service_host", "mtPool",    "bg",
    "remote_config_host",   "main",         "analytics", "mediation_child"};

// The analytics file holds one JSON event per line, in the order sent.
std::vector<std::string> analytics_lines(support::GameHarness& g) {
  std::ifstream in(g.h().save_dir() / sdk::kAnalyticsFile);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(StartUp, DesktopMakesEverythingAtOnceAndLeavesAfterOneFrame) {
  StartUp s(rt::kOsDesktop);
  s.open();
  EXPECT_EQ(lasting_in_order(s.g.world()), kLasting);
  EXPECT_EQ(s.lines(), (std::vector<std::string>{"start: create objects", "start: goto next time out = 10"}));
  s.step();
  // The wait of 10 announced while the room opened is cut short on desktop: the room is left in
  // the very first frame.
  EXPECT_EQ(s.frame_of("start: goto next finall"), 0);
  ASSERT_TRUE(s.run_to_first_screen());
  EXPECT_EQ(s.g.world().room(), room::menu);
  EXPECT_EQ(s.g.world().frame(), 2u);  // one frame in the start room, one in transit
  EXPECT_EQ(s.lines().size(), 3u);     // no second ad controller: timer 1 ended with the room
  EXPECT_EQ(s.g.world().count<services::mediation_child>(), 1);
  // The sound that the iOS start plays once with its splash is not heard on desktop.
  EXPECT_EQ(s.g.platform.count_played(6), 0);
  for (const auto& line : analytics_lines(s.g)) EXPECT_EQ(line.find("funnel"), std::string::npos) << line;
  EXPECT_EQ(lasting_in_order(s.g.world()), kLasting);  // all eight lived through both changes
}

TEST(StartUp, IosPlaysTheSplashThenWaitsTenFramesTwice) {
  StartUp s(rt::kOsIos);
  s.open();
  EXPECT_TRUE(s.lines().empty());
  ASSERT_TRUE(s.run_to_first_screen());
  EXPECT_EQ(s.lines(), (std::vector<std::string>{"start: anim final", "start: create objects",
                                                 "start: goto next time out = 10",
                                                 "start: create objects end", "start: goto next finall"}));
  // All later frames are measured from the creation of the objects: the second message follows
  // after 10 frames and the departure after 20.
  long long ready = s.frame_of("start: create objects");
  EXPECT_EQ(ready, s.frame_of("start: anim final"));
  EXPECT_EQ(s.frame_of("start: goto next time out = 10"), ready + 10);
  EXPECT_EQ(s.frame_of("start: goto next finall"), ready + 20);
  EXPECT_EQ(lasting_in_order(s.g.world()), kLasting);
  // Must hold before played[0] is read below.
  ASSERT_EQ(s.g.platform.count_played(6), 1);
  EXPECT_FALSE(s.g.platform.played[0].loop);
  EXPECT_EQ(s.g.platform.played[0].priority, 10);
  // The start room's own funnel goes out before the analytics host reports the session.
  auto events = analytics_lines(s.g);
  ASSERT_GE(events.size(), 3u);
  // The inner "json" value is a string that contains JSON, not a nested object, so it is compared
  // with its quotes escaped.
  EXPECT_EQ(nlohmann::json::parse(events[0]),
            (nlohmann::json{{"event", "funnel"}, {"json", "{\"rm_start\":{\"enter\":\"1\"}}"}}));
  EXPECT_EQ(nlohmann::json::parse(events[1])["event"], "session_numb");
  EXPECT_EQ(nlohmann::json::parse(events[2]), (nlohmann::json{{"event", "new_session"}}));
}

// The report arrives while the splash still runs, so the objects wait for the end of the
// animation. The unrelated report posted after it leaves no line of its own.
TEST(StartUp, AndroidReportDuringTheSplashLaterStart) {
  StartUp s(rt::kOsAndroid);
  s.write_marker();
  s.open();
  s.step(5);
  s.g.h().post_async({{"id", "assets_copy"}});
  s.g.h().post_async({{"id", "something_else"}});
  ASSERT_TRUE(s.run_to_first_screen());
  EXPECT_EQ(s.lines(), (std::vector<std::string>{"start: check_copy finall", "start: anim final",
                                                 "start: create objects", "start: goto next time out = 10",
                                                 "start: create objects end", "start: goto next finall"}));
  long long ready = s.frame_of("start: create objects");
  EXPECT_EQ(s.frame_of("start: goto next finall"), ready + 20);
  EXPECT_EQ(lasting_in_order(s.g.world()), kLasting);
}

TEST(StartUp, AndroidReportAfterTheSplashMakesTheInstancesAtTheReport) {
  StartUp s(rt::kOsAndroid);
  s.write_marker();
  s.open();
  // 200 frames lie between the splash's last frame, 89, and the time-out 300 frames later, so the
  // start-up is waiting for nothing but the report.
  s.step(200);
  EXPECT_TRUE(s.lines().empty());  // the splash waits on its last frame
  auto* st = s.g.h().find<start>();
  ASSERT_TRUE(st && st->splash_stopped);
  EXPECT_EQ(s.g.world().count<mtPool>(), 0);
  s.g.h().post_async({{"id", "assets_copy"}});
  ASSERT_TRUE(s.run_to_first_screen());
  EXPECT_EQ(s.lines(), (std::vector<std::string>{"start: check_copy finall", "start: create objects",
                                                 "start: goto next time out = 10",
                                                 "start: create objects end", "start: goto next finall"}));
  EXPECT_EQ(s.frame_of("start: create objects"), s.frame_of("start: check_copy finall"));
  EXPECT_EQ(lasting_in_order(s.g.world()), kLasting);
}

// No marker and no fetched configuration: both waits last 180 frames, three seconds at 60 frames a
// second, so the departure comes 360 frames after the objects are made.
TEST(StartUp, AndroidFirstStartWithoutNetworkWaitsThreeSecondsTwiceAndWritesTheMarker) {
  StartUp s(rt::kOsAndroid);
  s.open();
  s.g.h().post_async({{"id", "assets_copy"}});
  ASSERT_TRUE(s.run_to_first_screen());
  EXPECT_EQ(*rt::read_text_file(s.g.h().save_dir() / "first_start.txt"), "kek");
  long long ready = s.frame_of("start: create objects");
  EXPECT_EQ(s.frame_of("start: goto next time out = 180"), ready + 180);
  EXPECT_EQ(s.frame_of("start: goto next finall"), ready + 360);
}

TEST(StartUp, FetchDuringTheFirstWaitShortensTheLastOne) {
  StartUp s(rt::kOsAndroid);
  s.open();
  s.g.h().post_async({{"id", "assets_copy"}});
  // By now the splash has ended and the first wait of 180 frames is still running, so the fetch
  // falls inside it.
  s.step(120);
  s.g.h().post_async({{"id", "remote_config"}, {"fetch", 1}});
  ASSERT_TRUE(s.run_to_first_screen());
  // The second wait is announced as 10 and not 180, because the configuration has arrived in the
  // meantime.
  long long ad = s.frame_of("start: goto next time out = 10");
  ASSERT_GE(ad, 0);
  EXPECT_EQ(s.frame_of("start: goto next finall"), ad + 1);  // cut to 1 by the draw of that frame
  EXPECT_EQ(s.g.state().remote_init, 1);
}

TEST(StartUp, AndroidReportThatNeverComesTimesOut) {
  StartUp s(rt::kOsAndroid);
  s.write_marker();
  s.open();
  ASSERT_TRUE(s.run_to_first_screen());
  auto lines = s.lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "start: check_copy time out, going on without the report");
  EXPECT_EQ(lines[1], "start: create objects");
  // Frame 389 in all.
  EXPECT_EQ(s.frame_of(lines[0]), 89 + 300);    // five seconds after the splash's last frame
  // The room has been left by now, so the late report finds nothing to start; the single touch
  // pool below confirms it.
  s.g.h().post_async({{"id", "assets_copy"}});  // too late: nothing is made twice
  s.step(30);
  EXPECT_EQ(s.g.world().count<mtPool>(), 1);
}

// With device language "de" and no voice pack the language screen opens and "XX" is stored. With
// the harness's own default the menu opens and "en" is stored. A stored "fr" goes straight to the
// menu although the device says "de".
TEST(StartUp, FirstScreenFollowsTheStoredAndTheDeviceLanguage) {
  {
    StartUp s(rt::kOsDesktop);
    // No voice pack in this data folder: the language screen waits for a choice.
    s.g.device_language = "de";
    s.open();
    ASSERT_TRUE(s.run_to_first_screen());
    EXPECT_EQ(s.g.world().room(), room::langSel);
    EXPECT_EQ((*s.g.h().load_store("setting.json"))["lang"], "XX");
    s.step(20);
    EXPECT_EQ(s.g.world().count<services::mediation_child>(), 1);
  }
  {
    StartUp s(rt::kOsDesktop);
    s.open();
    ASSERT_TRUE(s.run_to_first_screen());
    EXPECT_EQ(s.g.world().room(), room::menu);
    EXPECT_EQ((*s.g.h().load_store("setting.json"))["lang"], "en");
  }
  {
    StartUp s(rt::kOsDesktop);
    auto setting = default_settings();
    setting["lang"] = "fr";
    // Saved before open(), so the start-up finds the choice already made.
    rt::protected_store::save(s.g.h().save_dir() / "setting.json", setting);
    s.g.device_language = "de";
    s.open();
    ASSERT_TRUE(s.run_to_first_screen());
    EXPECT_EQ(s.g.world().room(), room::menu);
  }
}

// A width of exactly 1920 is not enough: the window keeps its size and is never moved. At 2560 by
// 1440 the size grows 1.8 times to 1843 by 1035, and centring puts it at x = 1280 - 921.6, cut to
// 358, and y = 720 - 517.5, cut to 202.
TEST(StartUp, DesktopWindowGrowsOnlyOnDisplaysWiderThan1920) {
  for (int display : {1920, 2560}) {
    StartUp s(rt::kOsDesktop);
    s.g.platform.display_w = display;
    s.g.platform.display_h = 1440;
    s.open();
    if (display == 1920) {
      EXPECT_EQ(s.g.platform.window_w, 1024);
      EXPECT_FALSE(s.g.platform.window_x);
    } else {
      EXPECT_EQ(s.g.platform.window_w, static_cast<int>(1024 * 1.8));
      EXPECT_EQ(s.g.platform.window_h, static_cast<int>(575 * 1.8));
      EXPECT_EQ(*s.g.platform.window_x, static_cast<int>(2560 / 2.0 - 1.8 * 1024 / 2));
      EXPECT_EQ(*s.g.platform.window_y, static_cast<int>(1440 / 2.0 - 1.8 * 575 / 2));
    }
  }
}

}  // namespace
}  // namespace frame::test
