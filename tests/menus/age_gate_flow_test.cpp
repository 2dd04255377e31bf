/*
 * Plays the age gate through real touches: a request arrives in another room, the next menu entry
 * becomes the gate, a year is picked on the wheel and the confirm leads on to the menu. The
 * AgeGate fixture brings the game to the open gate, and its helpers find the window, list and
 * buttons afresh on each call because the list comes and goes. Results are read from the service
 * state, the wheel and the analytics file in the save folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MenusGame.h"
#include "frame/buttons/btn.h"
#include "platform/analytics_sdk.h"
#include "platform/clock.h"
#include "runtime/display/Desktop.h"
#include "services/ServicesState.h"
#include "services/gates/age/age_input_btn.h"
#include "services/gates/age/age_input_confirm.h"
#include "services/gates/age/age_input_link.h"
#include "services/gates/age/age_input_list.h"
#include "services/gates/age/age_input_window.h"

namespace menus::test {
namespace {

using services::age_input_btn;
using services::age_input_confirm;
using services::age_input_link;
using services::age_input_list;
using services::age_input_window;

// Pins the clock so the years on the wheel do not depend on the day of the run: age 14 must read
// 2026 - 14 = 2012.
constexpr std::int64_t kMidJune2026 = 1781524800;

// The game in the menu with the ad SDK's age check asked for during another screen, as the
// ad stand-in asks it; the next entry into the menu has turned into the age gate.
struct AgeGate : MenusGame {
  // The order matters: the clock is set before the gate can read it, and the request is posted and
  // given a step while another room is open, so that the following menu entry finds it. That entry
  // ends in the age gate instead of the menu, so the result of go() is not used.
  explicit AgeGate(int window_w = 1024, int window_h = 575) : MenusGame(window_w, window_h) {
    sdk::set_now(world(), kMidJune2026);
    go(frame::room::vehicle_choose);
    h().post_async({{"id", "ad_sdk"}, {"type", "cmp"}, {"action", "age_gate"}});
    h().step();
    go(frame::room::menu);
    h().step(2);
  }
  int& show() { return world().state<services::ServicesState>().show_age_window; }
  age_input_window* window() { return world().first<age_input_window>(); }
  age_input_list* list() { return world().first<age_input_list>(); }
  // Null when the list is closed or has no button of that type.
  age_input_btn* list_button(int type) {
    age_input_btn* found = nullptr;
    world().each<age_input_btn>([&](age_input_btn& b) {
      if (b.type == type) found = &b;
    });
    return found;
  }
  // Needs an open list, as the button is used without a null check. The single step lets the touch
  // take effect, so callers can test at once whether the list closed.
  void tap_list_button(int type) {
    age_input_btn* b = list_button(type);
    tap_room(b->x, b->y);
    h().step();
  }
  void confirm() {
    auto* c = world().first<age_input_confirm>();
    press_button(c->x, c->y);
  }
  // Gives up quietly after 200 frames; the checks that follow in the caller have to notice a wheel
  // still turning.
  void wait_for_rest() {
    h().step_until([&] { return list() && list()->wheel.at_rest(); }, 200);
  }
  // Reads the analytics file line by line and returns the inner "json" strings unchanged, so tests
  // compare the exact text. A line that does not parse gives a discarded value instead of an
  // exception and is skipped; a file not yet written gives an empty list.
  std::vector<std::string> age_events() {
    std::vector<std::string> out;
    std::ifstream in(h().save_dir() / sdk::kAnalyticsFile);
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("json", "").find("age_gate") != std::string::npos) out.push_back(j.value("json", ""));
    }
    return out;
  }
};

TEST(AgeGateFlow, ARequestShowsTheGateAtTheNextMenuEntryOnceAndConfirmBuildsTheMenu) {
  AgeGate g;
  ASSERT_EQ(g.world().room(), frame::room::age_input);
  EXPECT_EQ(g.show(), 2);
  EXPECT_EQ(g.world().count<frame::btn>(), 0) << "nothing of the menu was built";
  ASSERT_NE(g.window(), nullptr);
  EXPECT_EQ(g.age_events(), std::vector<std::string>{R"({"age_gate":"age_request"})"});

  g.h().back_key();  // a dead end but for the confirm
  g.h().step(20);
  EXPECT_EQ(g.world().room(), frame::room::age_input);

  // Confirm before any year opens the list on "----" and sends nothing.
  g.confirm();
  ASSERT_NE(g.list(), nullptr);
  EXPECT_EQ(g.list()->wheel.first_choose, 1);
  g.tap_list_button(age_input_list::kOk);  // in its first frames the button takes no touch
  ASSERT_NE(g.list(), nullptr);
  // Carries the button past its first frames. Without this wait the next tap would be ignored for
  // coming too early and would prove nothing about "----".
  g.h().step(6);
  g.tap_list_button(age_input_list::kOk);  // OK on "----" does nothing
  ASSERT_NE(g.list(), nullptr);

  // One row down is the current year minus 14, age 14.
  g.tap_room(g.list()->x, g.list()->y + 80);
  // The tap sets the wheel moving, and the age is read only once it has settled on a row.
  g.wait_for_rest();
  EXPECT_EQ(g.list()->wheel.row_text(g.list()->wheel.age, 2026), "2012");
  g.tap_list_button(age_input_list::kOk);
  EXPECT_EQ(g.list(), nullptr);
  EXPECT_EQ(g.window()->start, 0);
  EXPECT_EQ(g.window()->age, 14);

  // The reopened list has no blank row and stands on the chosen age; Cancel keeps it.
  g.tap_room(g.window()->x, g.window()->y);
  g.h().step();
  ASSERT_NE(g.list(), nullptr);
  EXPECT_EQ(g.list()->wheel.total_years, 120);
  // Rows are 80 high and, with the blank row gone, the row index equals the age: 14 * 80 = 1120.
  EXPECT_EQ(g.list()->wheel.offset, 14 * 80);
  g.h().step(6);
  g.tap_list_button(age_input_list::kCancel);
  EXPECT_EQ(g.list(), nullptr);
  EXPECT_EQ(g.window()->age, 14);
  EXPECT_EQ(g.age_events().size(), 1u) << "nothing more is sent before the confirm";

  g.confirm();
  g.h().step();
  EXPECT_EQ(g.world().room(), frame::room::menu);
  EXPECT_FALSE(g.world().exists<frame::swap_room>()) << "a plain change, no transition";
  EXPECT_EQ(g.world().count<frame::btn>(), 4);
  // The age reaches the services with the confirm; until then the test reads it from the window.
  EXPECT_EQ(g.world().state<services::ServicesState>().confirmed_age, 14);

  // Once a run: a second request and the next entries build the menu.
  g.h().post_async({{"id", "ad_sdk"}, {"type", "cmp"}, {"action", "age_gate"}});
  g.go(frame::room::vehicle_choose);
  EXPECT_TRUE(g.go(frame::room::menu));
  EXPECT_EQ(g.world().count<frame::btn>(), 4);
  // The second request must leave the value at 2, as it was when the gate first appeared.
  EXPECT_EQ(g.show(), 2);
}

TEST(AgeGateFlow, ThePrivacyLinkOpensThePageAndCountsEveryTouch) {
  AgeGate g;
  auto* link = g.world().first<age_input_link>();
  ASSERT_NE(link, nullptr);
  const auto& s = g.state();
  // Measured from the view's corner, since the visible area need not begin at the room's origin.
  EXPECT_LT(link->y, s.view_y + 40) << "in the top-left corner of the visible area";
  EXPECT_LT(link->x, s.view_x + 200);
  for (int i = 0; i < 2; ++i) {
    g.tap_room(link->x, link->y);
    g.h().step();
  }
  const auto& opened = g.world().state<rt::DesktopState>().opened_urls;
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://publisher.example/privacy");
  int policy = 0;
  // The exact comparison leaves out the "age_request" event that is in the same list, so only the
  // two touches are counted.
  for (const auto& e : g.age_events()) policy += e == R"({"age_gate":"policy_link"})";
  EXPECT_EQ(policy, 2);
}

TEST(AgeGateScreens, TheGateAndItsWheelAtRestAndMidFlingForPeopleToLookAt) {
  std::filesystem::create_directories("screenshots");
  AgeGate g;
  g.h().step(10);
  EXPECT_TRUE(g.h().screenshot("screenshots/age_gate.png"));
  g.tap_room(g.window()->x, g.window()->y);
  g.h().step(10);
  ASSERT_NE(g.list(), nullptr);
  EXPECT_TRUE(g.h().screenshot("screenshots/age_wheel_rest.png"));
  const double x = g.list()->x, y = g.list()->y;
  g.h().press(0, x, y + 60, false);
  g.h().step();
  // Drags the wheel up 30 a frame, from y + 60 to y - 30, and the release comes at the last
  // position while the finger is still moving, which leaves the wheel with a speed.
  for (int i = 1; i <= 3; ++i) {
    g.h().move(0, x, y + 60 - 30 * i, false);
    g.h().step();
  }
  g.h().release(0, x, y - 30, false);
  g.h().step(2);
  EXPECT_NE(g.list()->wheel.scroll_speed, 0);
  EXPECT_TRUE(g.h().screenshot("screenshots/age_wheel_fling.png"));
  g.wait_for_rest();
  // The finger covered 90, little more than one row of 80, and one row down from the blank is age
  // 14. A higher age shows that the wheel ran on after the release.
  EXPECT_GT(g.list()->wheel.age, 14);
  g.h().step(2);
  g.tap_list_button(age_input_list::kOk);
  g.h().step(5);
  EXPECT_TRUE(g.h().screenshot("screenshots/age_gate_chosen.png"));
  // One window shape wider and one narrower than the default, each with a game of its own, to show
  // how the wheel fits.
  for (auto [w, h] : {std::pair{1440, 600}, std::pair{800, 600}}) {
    AgeGate other(w, h);
    other.tap_room(other.window()->x, other.window()->y);
    other.h().step(10);
    EXPECT_TRUE(other.h().screenshot("screenshots/age_wheel_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
  }
}

}  // namespace
}  // namespace menus::test
