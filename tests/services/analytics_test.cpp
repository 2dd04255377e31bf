#include "services/analytics/analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/stores/stores.h"
#include "runtime/core/Launch.h"
#include "services/ServicesGame.h"
#include "services/analytics/send_event.h"

namespace services::test {
namespace {

using Values = std::vector<std::string>;

struct Encoding {
  std::string name;
  Values values;
  std::string json;  // "" for a plain event
  std::string debug_line;
};

TEST(SendEvent, ValuesBecomeOneNestedPathOfKeysAndADebugLine) {
  const Encoding cases[] = {
      {"new_session", {}, "", "$$new_session"},
      {"session_numb", {"5"}, R"({"5":""})", "$$ session_numb: 5"},
      {"ads_counter", {"no_fill", "inter"}, R"({"no_fill":"inter"})", "$$ ads_counter->no_fill: inter"},
      {"funnel", {"menu", "enter", "3"}, R"({"menu":{"enter":"3"}})", "$$ funnel->menu->enter:  3"},
      {"user_flow", {"3", "2", "menu", "1"}, R"({"3":{"2":{"menu":"1"}}})", "$$ user_flow->3->2->menu: 1"},
      {"five", {"a", "b", "c", "d", "e"}, R"({"a":{"b":{"c":{"d":"e"}}}})", "$$ five->a->b->c->d: e"},
      {"numbers",
       {std::to_string(-7), std::to_string(1234567890123LL)},
       R"({"-7":"1234567890123"})",
       "$$ numbers->-7: 1234567890123"},
      // Texts the game never sends itself still give JSON: quotes and backslashes are escaped,
      // other letters stay as they are.
      {"quotes", {"say \"hi\"", "a\\b"}, R"({"say \"hi\"":"a\\b"})", "$$ quotes->say \"hi\": a\\b"},
      {"letters", {"Ñandú", "日本語"}, R"({"Ñandú":"日本語"})", "$$ letters->Ñandú: 日本語"},
  };
  for (const auto& c : cases) {
    support::GameHarness g;
    send_event(g.world(), c.name, c.values);
    EXPECT_EQ(event_json(c.values), c.json) << c.name;
    EXPECT_TRUE(g.log().contains(c.debug_line)) << c.name;
    if (!c.json.empty()) {
      EXPECT_TRUE(nlohmann::json::accept(c.json)) << c.name;
    }
    EXPECT_EQ(analytics_events(g), Values{c.json.empty() ? c.name : c.name + " " + c.json}) << c.name;
  }
}

TEST(SendEvent, MoreThanFiveValuesSendAndLogNothingAndPhonesWriteNoDebugLine) {
  support::GameHarness desktop;
  const auto lines = desktop.log().history().size();
  send_event(desktop.world(), "six", {"1", "2", "3", "4", "5", "6"});
  EXPECT_TRUE(analytics_events(desktop).empty());
  EXPECT_EQ(desktop.log().history().size(), lines);

  support::GameHarness phone(rt::kOsAndroid);
  send_event(phone.world(), "new_session", {});
  send_event(phone.world(), "funnel", {"menu", "enter", "1"});
  EXPECT_EQ(analytics_events(phone), (Values{"new_session", R"(funnel {"menu":{"enter":"1"}})"}));
  for (const auto& line : phone.log().history()) EXPECT_NE(line.rfind("$$", 0), 0u) << line;
}

// A player's first session on a fresh install: start, menu, car, map, race, balloons, back to
// the menu, the claw, quit. Every room reports its entry and end with the minute and the
// flow; each room's first visit ever is reported once; the transit room reports nothing.
TEST(AnalyticsCatalogue, AFirstSessionReportsEveryRoomInOrder) {
  ServicesGame s(whole_game());
  s.start();
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  ASSERT_TRUE(s.go(frame::room::vehicle_choose));
  ASSERT_TRUE(s.go(frame::room::map_choose));
  ASSERT_TRUE(s.go(frame::room::terrain_room));
  ASSERT_TRUE(s.go(frame::room::balloons, frame::kSlide));
  ASSERT_TRUE(s.go(frame::room::menu));
  ASSERT_TRUE(s.go(frame::room::prize_claw));
  s.world().quit_game();
  // Under ten seconds in all, so neither the heartbeat nor a room's ten-second report comes.
  ASSERT_LT(s.world().frame(), static_cast<std::uint64_t>(s.seconds(10)));

  const Values expected = {
      R"(session_numb {"1":""})",
      "new_session",
      R"(funnel {"rm_start":{"enter":"1"}})",
      R"(discovered {"rm_start":""})",
      R"(funnel {"rm_start":{"end":"1"}})",
      R"(user_flow {"1":{"1":{"rm_start":"1"}}})",
      R"(funnel {"menu":{"enter":"1"}})",
      R"(discovered {"rm_menu":""})",
      R"(funnel {"menu":{"end":"1"}})",
      R"(user_flow {"1":{"2":{"menu":"1"}}})",
      R"(funnel {"car_choose":{"enter":"1"}})",
      R"(discovered {"rm_vehicle_choose":""})",
      R"(funnel {"car_choose":{"end":"1"}})",
      R"(user_flow {"1":{"3":{"car_choose":"1"}}})",
      R"(funnel {"map_choose":{"enter":"1"}})",
      R"(discovered {"rm_map_choose":""})",
      R"(funnel {"map_choose":{"end":"1"}})",
      R"(user_flow {"1":{"4":{"map_choose":"1"}}})",
      R"(funnel {"race":{"enter":"1"}})",
      R"(discovered {"terrain_room":""})",
      R"(funnel {"race":{"end":"1"}})",
      R"(user_flow {"1":{"5":{"race":"1"}}})",
      R"(funnel {"balloons":{"enter":"1"}})",
      R"(discovered {"rm_balloons":""})",
      R"(funnel {"balloons":{"end":"1"}})",
      R"(user_flow {"1":{"6":{"balloons":"1"}}})",
      R"(funnel {"menu":{"enter":"1"}})",
      R"(funnel {"menu":{"end":"1"}})",
      R"(user_flow {"1":{"7":{"menu":"1"}}})",
      R"(funnel {"prize_claw":{"enter":"1"}})",
      R"(discovered {"rm_prize_claw":""})",
  };
  EXPECT_EQ(s.events(), expected);
}

// On a phone the analytics host comes after the splash, when the start room has begun: the
// start-up reports the start room's entry itself, and the host's first room end is that room's.
TEST(AnalyticsCatalogue, OnAPhoneTheStartUpReportsTheStartRoomsEntry) {
  support::GameOptions o;
  o.os = rt::kOsIos;
  ServicesGame s(o);
  s.start();
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  EXPECT_EQ(s.events(),
            (Values{R"(funnel {"rm_start":{"enter":"1"}})", R"(session_numb {"1":""})", "new_session",
                    R"(funnel {"rm_start":{"end":"1"}})", R"(user_flow {"1":{"0":{"rm_start":"1"}}})",
                    R"(funnel {"menu":{"enter":"1"}})", R"(discovered {"rm_menu":""})"}));
}

// The events of a list from the first one that matches from on.
Values from(const Values& events, const std::string& first) {
  auto it = std::find(events.begin(), events.end(), first);
  return Values(it, events.end());
}

TEST(AnalyticsCatalogue, TimeInARoomAndTheLaunchIsCountedInTenSecondsAndMinutes) {
  ServicesGame s;
  s.start();
  ASSERT_TRUE(s.settle_in(frame::room::menu));
  s.g.h().step(s.seconds(25));
  ASSERT_TRUE(s.go(frame::room::vehicle_choose));
  // The heartbeat counts from the launch, the room's report from its start a few frames later.
  EXPECT_EQ(from(s.events(), R"(funnel {"menu":{"enter":"1"}})"),
            (Values{R"(funnel {"menu":{"enter":"1"}})", R"(discovered {"rm_menu":""})", "session",
                    R"(10_counter {"menu":""})", "session", R"(10_counter {"menu":""})",
                    R"(funnel {"menu":{"end":"1"}})", R"(user_flow {"1":{"2":{"menu":"3"}}})",
                    R"(funnel {"car_choose":{"enter":"1"}})", R"(discovered {"rm_vehicle_choose":""})"}));

  // A room entered before the first minute is over reports 1 at its start, 2 at its end.
  s.g.h().step(s.seconds(40));
  ASSERT_TRUE(s.go(frame::room::map_choose));
  const Values late = from(s.events(), R"(funnel {"car_choose":{"end":"2"}})");
  ASSERT_FALSE(late.empty());
  EXPECT_EQ(late[1], R"(user_flow {"1":{"3":{"car_choose":"5"}}})");
  EXPECT_EQ(late[2], R"(funnel {"map_choose":{"enter":"2"}})");
  EXPECT_EQ(std::count(late.begin(), late.end(), "session"), 0);
}

TEST(DiscoveredRooms, ARoomIsReportedOnItsFirstVisitOnTheDeviceOnly) {
  ServicesGame first;
  first.start();
  ASSERT_TRUE(first.settle_in(frame::room::menu));
  const auto record = frame::load_struct(first.world(), discovered_rooms::kFile);
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["rooms"], (nlohmann::json{{"rm_start", 1}, {"rm_menu", 1}}));
  EXPECT_EQ((*record)["file_name"], discovered_rooms::kFile);

  // The next launch on the same device: the rooms it knows are not reported again.
  ServicesGame second;
  for (const auto& f : std::filesystem::directory_iterator(first.g.h().save_dir()))
    if (f.path().filename() != sdk::kAnalyticsFile)
      std::filesystem::copy(f.path(), second.g.h().save_dir() / f.path().filename(),
                            std::filesystem::copy_options::recursive);
  second.start();
  ASSERT_TRUE(second.settle_in(frame::room::menu));
  EXPECT_EQ(second.events(),
            (Values{R"(session_numb {"2":""})", "new_session", R"(funnel {"rm_start":{"enter":"1"}})",
                    R"(funnel {"rm_start":{"end":"1"}})", R"(user_flow {"2":{"1":{"rm_start":"1"}}})",
                    R"(funnel {"menu":{"enter":"1"}})"}));
}

TEST(DiscoveredRooms, ADamagedRecordStartsEmptyAndTheGameGoesOn) {
  for (const char* damage : {"not a store at all", ""}) {
    ServicesGame s;
    std::ofstream(s.g.h().save_dir() / discovered_rooms::kFile) << damage;
    s.start();
    ASSERT_TRUE(s.settle_in(frame::room::menu));
    const Values events = s.events();
    EXPECT_NE(std::find(events.begin(), events.end(), R"(discovered {"rm_start":""})"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), R"(discovered {"rm_menu":""})"), events.end());
  }
}

TEST(AnalyticsFile, TenThousandEventsStayWithinTheBoundAndEveryLineIsJson) {
  support::GameHarness g;
  for (int i = 0; i < 10000; ++i)
    send_event(g.world(), "user_flow",
               {std::to_string(i), "7", i % 2 ? "menu" : "race", std::to_string(i % 13)});
  const auto file = g.h().save_dir() / sdk::kAnalyticsFile;
  EXPECT_LE(std::filesystem::file_size(file), sdk::kMaxAnalyticsBytes);
  std::ifstream in(file);
  std::string line, last;
  int lines = 0;
  for (; std::getline(in, line); ++lines) {
    ASSERT_TRUE(nlohmann::json::accept(line)) << "line " << lines << ": " << line;
    last = line;
  }
  EXPECT_GT(lines, 1000);  // the newest events are kept, not a stub
  EXPECT_EQ(nlohmann::json::parse(last)["json"], R"({"9999":{"7":{"menu":"2"}}})");
}

}  // namespace
}  // namespace services::test
