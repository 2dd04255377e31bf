/*
 * Opens dialogs by name in a fake game and checks their layout, the ways they close and what their
 * buttons set off. A dialog builds its parts at its first timer update, so a test must step once
 * after opening before it looks for buttons, texts or pictures. Closing removes the parts and the
 * veil with it, whether it comes from ok, the close key or a tap on the veil. The actions, the
 * texts and the questions about the rest of the game go through the links, which the tests replace
 * with small functions.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "frame/buttons/btn_close.h"
#include "frame/dialogs/dialog_actions.h"
#include "frame/dialogs/dlg.h"
#include "frame/dialogs/dlg_btn.h"
#include "frame/dialogs/dlg_pic.h"
#include "frame/dialogs/dlg_text.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/screens/bg.h"
#include "frame/screens/room_numbers.h"
#include "frame/touch/mtPool.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    g.data().add_frame_pictures();
    // The layout is worked out from the picture sizes, so the fake platform must know them before
    // a dialog is opened; the positions expected below follow from these numbers.
    g.platform.sizes["spr_dlg_base.png"] = support::FakePlatform::box(700, 400);
    g.platform.sizes["spr_exit_frame.png"] = support::FakePlatform::box(600, 360);
    // Each text index gets a sprite of its own name, so a test can tell which text a part shows:
    // index 7 gives text7.
    g.links().spr_text = [this](rt::World&, int index) {
      return g.platform.named("text" + std::to_string(index));
    };
    g.add_room(room::terrain_room, "terrain_room");
    g.add_room(room::vehicle_choose, "rm_vehicle_choose");
    g.enter(room::menu);
    g.world().create<mtPool>(1, 1, -1).persistent = true;
    g.world().create<bg>(1, 1, -1).persistent = true;
    // The background was made after the menu had started and so missed its room start; entering
    // the menu again gives it one. Both objects are persistent and survive the change.
    g.world().goto_room(room::menu);  // a room start for the background
    g.h().step();
  }
  dlg& open(const std::string& name) {
    auto& d = open_dialog(g.world(), name);
    g.h().step();  // built at its first timer update
    return d;
  }
  // Null unless there is exactly one, so a part built twice fails a test just as a missing one
  // does.
  template <class T>
  T* only() {
    auto all = g.world().all<T>();
    return all.size() == 1 ? all[0] : nullptr;
  }
  support::GameHarness g;
};

TEST_F(Dialogs, ExitDialogLayout) {
  auto& d = open("exit");
  EXPECT_EQ(d.x, 512);
  EXPECT_EQ(d.y, 287.5);
  EXPECT_EQ(d.depth, -200);
  EXPECT_EQ(g.platform.images[d.sprite_index].path, "spr_exit_frame.png");
  // The frame is 600 x 360 at 0.9: right 782, top 125.5, bottom 449.5.
  auto* close = only<btn_close>();
  ASSERT_TRUE(close);
  EXPECT_DOUBLE_EQ(close->x, 782 - 22);
  EXPECT_DOUBLE_EQ(close->y, 125.5 + 22);
  EXPECT_EQ(close->depth, -201);
  auto* ok = only<dlg_btn>();
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->ind, 2);
  EXPECT_DOUBLE_EQ(ok->y, 449.5 - 85);
  EXPECT_EQ(ok->use, "yes_exit");
  EXPECT_EQ(ok->spr, g.platform.named("text7"));
  EXPECT_EQ(g.platform.images[ok->sprite_index].path, "btn_l_size.png");
  auto* text = only<dlg_text>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->ind, 1);
  EXPECT_EQ(text->y, 224.5);
  EXPECT_EQ(text->depth, -202);
  EXPECT_EQ(text->spr_text, g.platform.named("text14"));
  auto* veil = only<screen_locker>();
  ASSERT_TRUE(veil);
  // The lower depth is in front: the veil at -199 lies behind the frame at -200, with the close
  // button and the text before it.
  EXPECT_EQ(veil->depth, -199);
  ok->user_event(kClick);
  EXPECT_TRUE(g.world().ended());
}

TEST_F(Dialogs, NoInetAndStartLangAndRateUsLayouts) {
  open("no_inet");
  auto* pic = only<dlg_pic>();
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->ind, 1);
  EXPECT_EQ(pic->y, 287.5 - 90);  // not its table row: this build does not read it
  EXPECT_EQ(only<dlg_text>()->y, 298.5);
  EXPECT_EQ(only<dlg_btn>()->ind, 3);
  // Closes the dialog so that the next one's parts are alone in the world; otherwise only() would
  // find two of a kind and return null.
  ok(g.world());
  EXPECT_FALSE(g.world().exists<dlg>());

  auto& lang = open("start_lang");
  EXPECT_EQ(lang.track_back_key, 0);
  EXPECT_EQ(lang.image_xscale, 1);
  EXPECT_FALSE(g.world().exists<btn_close>());
  auto buttons = g.world().all<dlg_btn>();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->x, 512 - 250);
  EXPECT_EQ(buttons[2]->use, "another_lang");
  EXPECT_EQ(buttons[1]->y, 287.5 + 110);
  EXPECT_EQ(only<dlg_pic>()->y, 169.5);
  EXPECT_EQ(only<dlg_text>()->y, 288.5);
  ok(g.world());

  open("rate_us");
  auto rate = g.world().all<dlg_btn>();
  ASSERT_EQ(rate.size(), 2u);
  EXPECT_EQ(rate[0]->x, 294);
  EXPECT_EQ(rate[1]->x, 639);
  EXPECT_EQ(rate[0]->use, "rate");
  EXPECT_EQ(only<dlg_text>()->y, 152.5);
  EXPECT_EQ(only<dlg_pic>()->y, 279.5);
  ok(g.world());

  open("nothing by that name");
  // An unknown name still opens a dialog, without action buttons but with the close button, so the
  // player can get out.
  EXPECT_FALSE(g.world().exists<dlg_btn>());
  EXPECT_TRUE(g.world().exists<btn_close>());
}

TEST_F(Dialogs, BackKeyInTheMenuOpensExitAndTheNextOneOnlyClosesIt) {
  g.h().back_key();
  ASSERT_EQ(g.world().count<dlg>(), 1);
  g.h().step();
  EXPECT_EQ(g.h().find<dlg>()->name, "exit");
  g.h().back_key();  // closes it; the background still sees it open and opens nothing
  g.h().step();
  EXPECT_EQ(g.world().count<dlg>(), 0);
  EXPECT_EQ(g.world().count<screen_locker>(), 0);
  EXPECT_EQ(g.world().count<btn_close>(), 0);
  // With nothing open any more, the key opens a dialog again: the press that closed the last one
  // left nothing behind.
  g.h().back_key();
  EXPECT_EQ(g.world().count<dlg>(), 1);
}

TEST_F(Dialogs, BackgroundIgnoresTheBackKeyOutsideTheMenuDuringAPressAndOverTheGate) {
  auto& b = g.world().create<CountingButton>(100, 100, -1);
  // Three obstacles are tested one after the other, each lifted before the next is set up, so each
  // must stop the key by itself: a button in its press, the parental gate, and a room other than
  // the menu.
  b.btn_frozen = 1;
  g.h().back_key();
  EXPECT_FALSE(g.world().exists<dlg>());
  b.btn_frozen = 0;
  bool gate = true;
  g.links().parental_gate_open = [&](rt::World&) { return gate; };
  g.h().back_key();
  EXPECT_FALSE(g.world().exists<dlg>());
  gate = false;
  g.world().goto_room(room::vehicle_choose);
  g.h().step();
  g.h().back_key();
  EXPECT_FALSE(g.world().exists<dlg>());
}

TEST_F(Dialogs, VeilClosesFrameDoesNotAndStartLangOnlyLeavesByItsButtons) {
  open("exit");
  // The exit frame spans 242 to 782 across and 125.5 to 449.5 down, so this point is on it, while
  // 50, 50 is well outside and meets the veil.
  g.h().tap(0, 512, 200);  // on the frame
  EXPECT_TRUE(g.world().exists<dlg>());
  g.h().tap(0, 50, 50);  // on the veil
  EXPECT_FALSE(g.world().exists<dlg>());

  open("start_lang");
  g.h().tap(0, 50, 50);
  g.h().back_key();
  g.h().step(2);
  EXPECT_TRUE(g.world().exists<dlg>());
  bool chose = false;
  g.links().actions["def_lang"] = [&](rt::World&) { chose = true; };
  g.h().tap(0, 512, 287.5 + 110);
  // The tap took two frames, and nine more carry the middle button past its ninth frame, where the
  // click runs the action.
  g.h().step(9);
  EXPECT_TRUE(chose);
}

TEST_F(Dialogs, InTheRaceTheBackKeyClosesAtTheNextTimerUpdateAndResumes) {
  g.world().goto_room(room::terrain_room);
  g.h().step();
  int resumed = 0;
  g.links().resume_race = [&](rt::World&) { ++resumed; };
  // The test's own open() is not used here because it steps at once: mt_gui must be set before the
  // first timer update, when the buttons are built and take it over.
  auto& pause = open_dialog(g.world(), "pause");
  pause.mt_gui = 1;
  g.h().step();
  EXPECT_EQ(g.world().count<dlg_btn>(), 3);
  for (auto* b : g.world().all<dlg_btn>()) EXPECT_EQ(b->mt_gui, 1);
  // A receiver after the dialog (the pause button) still finds it open and the race paused.
  struct PauseButton : rt::Instance, BackKeyReceiver {
    bool saw_dialog = false;
    int* resumed = nullptr;
    // Starts at -1 so that a handler that was never called differs from one that found the race
    // still paused, which gives 0.
    int resumed_then = -1;
    void back_key_event() override {
      saw_dialog = world().exists<dlg>();
      resumed_then = *resumed;
    }
  };
  auto& button = g.world().create<PauseButton>(0, 0);
  button.track_back_key = 1;
  button.resumed = &resumed;
  g.h().back_key();
  EXPECT_TRUE(button.saw_dialog);
  EXPECT_EQ(button.resumed_then, 0);
  EXPECT_FALSE(g.world().exists<dlg>());  // closed at the timer update of the same frame
  EXPECT_EQ(resumed, 1);
}

TEST_F(Dialogs, ClosingDuringAButtonPressDropsItsClickAndLabelsKeepTheirSize) {
  bool acted = false;
  g.links().actions["rate"] = [&](rt::World&) { acted = true; };
  open("rate_us");
  auto* rate = g.world().all<dlg_btn>()[0];
  g.h().press(0, rate->x, rate->y);
  g.h().step(3);
  // Three frames into the press the button is shrunk; clearing the list leaves just this one draw,
  // first the button and then its label at full size.
  g.platform.drawn.clear();
  rate->draw();
  ASSERT_EQ(g.platform.drawn.size(), 2u);
  EXPECT_LT(g.platform.drawn[0].xscale, 1);
  EXPECT_EQ(g.platform.drawn[1].xscale, 1);  // the label
  auto& outside = g.world().create<CountingButton>(100, 100, -1);
  EXPECT_EQ(outside.mt_enable, 1);
  // Switched off by hand, as a press would do to a button already there; closing the dialog in
  // mid-press has to enable it again, since the pressed button never finishes.
  g.world().create<CountingButton>(900, 100, -1).mt_enable = 0;
  ok(g.world());
  // Goes past the frame in which the click would have come, so a click that was merely late would
  // show.
  g.h().step(10);
  EXPECT_FALSE(acted);
  g.world().each<btn>([](btn& b) { EXPECT_EQ(b.mt_enable, 1); });
}

TEST_F(Dialogs, OkClosesEveryOpenDialogAtOnce) {
  open("exit");
  open("no_inet");
  EXPECT_EQ(g.world().count<dlg>(), 2);
  ok(g.world());
  EXPECT_EQ(g.world().count<dlg>(), 0);
  EXPECT_EQ(g.world().count<dlg_btn>() + g.world().count<dlg_text>() + g.world().count<dlg_pic>(), 0);
  EXPECT_EQ(g.world().count<screen_locker>(), 0);
}

TEST_F(Dialogs, NetworkToastAtMostOnceEveryThreeSeconds) {
  open("no_inet");
  dialog_network_toast(g.world());
  g.h().step(60);
  dialog_network_toast(g.world());
  EXPECT_EQ(g.platform.toasts, (std::vector<std::string>{"Check your network connection"}));
  // At 60 frames a second the tries fall at 0, 1 and 3 seconds. The third comes only two seconds
  // after the refused one, so the wait has to count from the last toast shown.
  g.h().step(120);
  dialog_network_toast(g.world());
  EXPECT_EQ(g.platform.toasts.size(), 2u);
}

TEST_F(Dialogs, BackgroundPictureFollowsTheRoom) {
  auto* back = g.h().find<bg>();
  EXPECT_TRUE(back->visible);
  EXPECT_EQ(g.platform.images[back->sprite_index].path, "spr_bg_main_menu.png");
  EXPECT_EQ(back->depth, 2);
  g.world().goto_room(room::terrain_room);
  g.h().step();
  EXPECT_FALSE(back->visible);
  // Leaving the menu also drops the sprite, back to -1, and does not just hide the background.
  EXPECT_EQ(back->sprite_index, -1);
}

}  // namespace
}  // namespace frame::test
