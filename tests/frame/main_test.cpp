/*
 * Drives the main controller and the paged scroll room with simulated keys and touches, then
 * checks the effect on the world, the fake window, the log and the saved files. Both fixtures set
 * the developer flag before they create the controller, and make the controller and the touch pool
 * persistent so that they outlive the room changes the tests cause. The last test repeats the
 * developer keys with the flag off and expects none of them to work.
 */
#include "frame/startup/main.h"

#include <gtest/gtest.h>

#include "Probes.h"
#include "frame/dialogs/dlg.h"
#include "frame/dialogs/dlg_btn.h"
#include "frame/dialogs/dlg_text.h"
#include "frame/screens/room_numbers.h"
#include "frame/scroller/scroll_btn.h"
#include "frame/scroller/scroll_controller.h"
#include "frame/scroller/scroll_object.h"
#include "frame/stores/stores.h"
#include "frame/touch/mtPool.h"
#include "runtime/core/Launch.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

// The game is built in start() and not in SetUp, because each test picks its own platform and
// developer flag.
class MainController : public ::testing::Test {
 protected:
  // As the game's makers start it (--developer), unless a test says otherwise.
  void start(int os, bool developer = true) {
    g = std::make_unique<support::GameHarness>(os);
    g->world().state<rt::Launch>().developer = developer;
    g->add_room(50, "rm_test");
    g->add_room(room::terrain_room, "terrain_room");
    g->enter(50);
    g->world().create<mtPool>(1, 1, -1).persistent = true;
    ctrl = &g->world().create<main>(1, 1, -1);
    ctrl->persistent = true;
  }
  // Holds the modifier keys down around the tap, so the controller sees them as held when the key
  // arrives.
  void chord(std::initializer_list<int> held, int key) {
    for (int k : held) g->h().key_press(k);
    g->h().key_tap(key);
    for (int k : held) g->h().key_release(k);
  }
  std::unique_ptr<support::GameHarness> g;
  main* ctrl = nullptr;
};

TEST_F(MainController, CreationSetsTheFactorAndLoadsTheGameData) {
  start(rt::kOsAndroid);
  EXPECT_DOUBLE_EQ(g->state().fps_coef, 0.5);
  EXPECT_EQ(g->state().cars_list.size(), 14u);
  EXPECT_EQ(g->state().progress_map, default_progress(14));  // a first start: the defaults
  EXPECT_FALSE(ctrl->visible);
  // A ready answer would let a prompt go through, so the empty prompt list below shows that none
  // was opened, even with the developer flag on.
  g->platform.prompt_answer = 5;
  for (int k : {int('M'), rt::key::end, rt::key::page_up, int('R'), rt::key::numpad(7)}) g->h().key_tap(k);
  chord({rt::key::control}, '1');
  g->h().step(2);
  EXPECT_TRUE(g->platform.prompts.empty());  // no developer key on a device
  EXPECT_EQ(ctrl->draw_coords, 0);
  EXPECT_EQ(g->platform.window_w, 1024);
  EXPECT_EQ(g->world().room(), 50);
  EXPECT_EQ(g->world().fps(), 60);
}

TEST_F(MainController, FrameRateKeysSetTheFactor) {
  start(rt::kOsDesktop);
  EXPECT_TRUE(ctrl->visible);
  // Starts from 30 so that Ctrl+2 makes a real change, and the log line has an old rate to name.
  set_room_speed(g->world(), 30);
  chord({rt::key::control}, '2');
  EXPECT_EQ(g->world().fps(), 60);
  EXPECT_DOUBLE_EQ(g->state().fps_coef, 0.5);
  EXPECT_TRUE(g->log().contains("================= room_speed changed from 30 to 60"));
  chord({rt::key::control}, '4');
  EXPECT_EQ(g->world().fps(), 120);
  g->h().key_tap('3');  // without Ctrl: nothing
  EXPECT_EQ(g->world().fps(), 120);
}

TEST_F(MainController, MoneyPromptSavesOnConfirmAndCancelChangesNothing) {
  start(rt::kOsDesktop);
  int told = 0;
  g->links().money_changed = [&](rt::World&) { ++told; };
  // The saved file is compared byte for byte, which would also reveal a cancelled prompt that
  // saved unchanged data.
  const auto before = rt::read_text_file(g->h().save_dir() / "progress.map");
  // An empty answer stands for Cancel.
  g->platform.prompt_answer.reset();
  g->h().key_tap('M');
  EXPECT_EQ(g->platform.prompts, (std::vector<std::string>{"Set money"}));
  EXPECT_EQ(rt::read_text_file(g->h().save_dir() / "progress.map"), before);
  EXPECT_EQ(told, 0);
  g->platform.prompt_answer = 250;
  g->h().key_tap('M');
  // Read back from disk and not from the game's state, so it proves that the new sum was saved and
  // not just set.
  EXPECT_EQ((*g->h().load_store("progress.map"))["money"], 250);
  EXPECT_EQ(told, 1);
}

TEST_F(MainController, WindowRestartAndOverlayKeys) {
  start(rt::kOsDesktop);
  g->h().key_tap(rt::key::page_up);
  EXPECT_EQ(g->platform.window_w, 1440);
  EXPECT_EQ(g->platform.window_h, 575);
  g->h().key_tap(rt::key::page_down);
  EXPECT_EQ(g->platform.window_h, 800);
  g->h().key_tap(rt::key::home);
  EXPECT_EQ(g->platform.window_w, 1024);
  g->h().key_tap(rt::key::end);
  EXPECT_EQ(ctrl->draw_coords, 1);

  // This room places a button itself, so a restart creates that button again. Its scale is set to
  // 3 beforehand; finding 1 afterwards shows a new instance and not the old one.
  rt::RoomDef placed;
  placed.id = 52;
  placed.name = "rm_placed";
  placed.speed = 0;
  placed.placed.push_back({[](rt::World& w, double x, double y, double d) -> rt::Instance& {
                             return w.create<CountingButton>(x, y, d);
                           },
                           300, 300, -1});
  g->world().add_room(placed);
  g->world().goto_room(52);
  g->h().step();
  g->h().find<CountingButton>()->image_xscale = 3;
  g->h().key_tap('R');
  g->h().step();
  auto* again = g->h().find<CountingButton>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->image_xscale, 1);  // the room began afresh
  g->world().goto_room(room::terrain_room);
  g->h().step();
  // This button is not part of the room's definition, so a restart would not bring it back.
  // Finding it with scale 3 shows that R left the room alone.
  g->world().create<CountingButton>(300, 300, -1).image_xscale = 3;
  g->h().key_tap('R');  // the race has its own R key
  g->h().step();
  EXPECT_EQ(g->h().find<CountingButton>()->image_xscale, 3);
}

TEST_F(MainController, CtrlShiftRightClickListsWhatIsUnderTheMouse) {
  start(rt::kOsDesktop);
  auto& under = g->world().create<CountingButton>(300, 300, -7);
  under.sprite_index = g->platform.named("spr_probe");
  // Both keys and the click are given before one single step, so they meet in the same frame.
  g->world().input().key_press(rt::key::control);
  g->world().input().key_press(rt::key::shift);
  g->world().input().right_press(300, 300);
  g->h().step();
  auto lines = g->log().lines_starting_with("====");
  ASSERT_EQ(lines.size(), 1u);
  // The entry is a JSON list with one list of strings per instance. The id is given out at run
  // time, so it is taken from the instance.
  EXPECT_EQ(lines[0], "====[[\"CountingButton\",\"x: 300\",\"y: 300\",\"depth: -7\",\"id: " +
                          std::to_string(under.id()) + "\"]]");
}

// Begins in the scroll room, reached from the menu by the developer key, so that the way back can
// be tested as well.
class ScrollRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    g.world().state<rt::Launch>().developer = true;
    g.enter(room::menu);
    g.world().create<mtPool>(1, 1, -1).persistent = true;
    g.world().create<main>(1, 1, -1).persistent = true;
    g.h().key_tap(rt::key::numpad(7));  // the developer key leads there
    g.h().step();
    // A fatal failure in SetUp skips the test body, so no test goes on in the wrong room.
    ASSERT_EQ(g.world().room(), room::scroll_test);
    c = g.h().find<scroll_controller>();
  }
  // Press, move and release each get a frame of their own, so the drag is seen as movement. The 40
  // frames after it let the page come to rest before positions are compared.
  void swipe(double from, double to) {
    g.h().press(0, from, 300);
    g.h().step();
    g.h().move(0, to, 300);
    g.h().step();
    g.h().release(0, to, 300);
    g.h().step(40);
  }
  std::vector<scroll_object*> pages() { return g.world().all<scroll_object>(); }
  support::GameHarness g;
  scroll_controller* c = nullptr;
};

// A quarter of the 1024 wide screen is 256. A swipe of 200 returns to the same page, one of 300
// turns it, and at the first page even 500 to the right changes nothing.
TEST_F(ScrollRoom, SwipesTurnAPageOnlyPastAQuarterOfTheWidth) {
  ASSERT_TRUE(c);
  EXPECT_EQ(pages().size(), 7u);
  auto arrows = g.world().all<scroll_btn>();
  // The back arrow is hidden on page 0, where there is nothing to go back to.
  EXPECT_FALSE(arrows[0]->visible);
  swipe(700, 500);  // 200 < 256: springs back
  EXPECT_EQ(c->cur_page, 0);
  EXPECT_NEAR(pages()[0]->x, 512, 1);
  swipe(800, 500);  // 300: on to page 1
  EXPECT_EQ(c->cur_page, 1);
  EXPECT_NEAR(pages()[1]->x, 512, 1);
  EXPECT_TRUE(arrows[0]->visible);
  swipe(300, 800);  // back to page 0
  swipe(300, 800);  // beyond the first: springs back
  EXPECT_EQ(c->cur_page, 0);
  EXPECT_NEAR(pages()[0]->x, 512, 1);
}

TEST_F(ScrollRoom, TapsClickOnlyWithoutSidewaysMovementAndArrowsStepPages) {
  g.h().tap(0, 512, 300);
  EXPECT_EQ(g.log().lines_starting_with("Click!").size(), 1u);
  // Two units are enough to rule out a click, though far too few to turn the page, so the count
  // stays at 1.
  swipe(512, 514);  // any sideways move: no click
  EXPECT_EQ(g.log().lines_starting_with("Click!").size(), 1u);
  auto arrows = g.world().all<scroll_btn>();
  g.h().tap(0, arrows[1]->x, arrows[1]->y);
  EXPECT_EQ(c->cur_page, 1);
  EXPECT_EQ(c->md, 0);  // a press on an arrow starts no drag
  // Lets the page turn finish before the other arrow is tapped.
  g.h().step(40);
  g.h().tap(0, arrows[0]->x, arrows[0]->y);
  EXPECT_EQ(c->cur_page, 0);
  EXPECT_EQ(g.log().lines_starting_with("Click!").size(), 1u);
}

// The swipe goes to page 1 first, to show that the key leaves the room from there and does not
// step back a page.
TEST_F(ScrollRoom, TheBackKeyReturnsToTheMenu) {
  swipe(800, 500);
  g.h().key_tap(rt::key::back);
  g.h().step();
  EXPECT_EQ(g.world().room(), room::menu);
}

TEST_F(MainController, APlayersDesktopGameIgnoresTheMakersKeys) {
  start(rt::kOsDesktop, /*developer=*/false);
  g->data().add_frame_pictures();
  g->platform.prompt_answer = 5000;
  for (int k : {int('M'), rt::key::numpad(7), rt::key::page_up, rt::key::page_down, rt::key::home, rt::key::end,
                int('R')})
    g->h().key_tap(k);
  chord({rt::key::control}, '3');
  // Tab needs elements it could switch, so a dialog is opened before it is pressed.
  open_dialog(g->world(), "exit");
  g->h().step(2);
  g->h().key_tap(rt::key::tab);
  g->h().step(2);
  EXPECT_TRUE(g->platform.prompts.empty());
  EXPECT_EQ(g->world().room(), 50);
  EXPECT_EQ(g->platform.window_w, 1024);
  EXPECT_EQ(g->platform.window_h, 575);
  EXPECT_EQ(g->world().fps(), 60);
  EXPECT_EQ(ctrl->draw_coords, 0);
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(g->world().all<dlg_btn>().empty());
  for (auto* e : g->world().all<dlg_btn>()) EXPECT_EQ(e->dev_mode, 0);
  for (auto* e : g->world().all<dlg_text>()) EXPECT_EQ(e->dev_mode, 0);
}

}  // namespace
}  // namespace frame::test
