/*
 * Drives the menus game through the parental gate and the room behind it, using presses, the back
 * key and stepped frames. A press on the parental or language button opens the gate. A right
 * answer leads on to that button's room, while a wrong answer or a cancel leaves the player in the
 * menu. The helpers find the gate, pick an answer and check that nothing of it is left.
 * ParentalRoom passes the gate in its constructor, so its tests start inside the parental room and
 * check the way back, the stored settings and the store buttons.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MenusGame.h"
#include "frame/buttons/btnSound.h"
#include "frame/buttons/btn_close.h"
#include "frame/dialogs/dlg.h"
#include "frame/dialogs/screen_locker.h"
#include "menus/menu/btnParental.h"
#include "menus/menu/lang_menu.h"
#include "platform/network_state.h"
#include "runtime/display/Desktop.h"
#include "services/gates/parental/btnBackParental.h"
#include "services/gates/parental/capBtn.h"
#include "services/gates/parental/captcha_dialog.h"
#include "services/rating/btnOther.h"
#include "services/rating/rate_it.h"

namespace menus::test {
namespace {

using services::capBtn;
using services::captcha_dialog;

template <class T>
T* find(MenusGame& g) {
  return g.world().first<T>();
}

// Returns the first answer button whose number equals the gate's num3 when right is true, or
// differs from it when false; null if there is no such button. The gate must be open, since its
// num3 is read without a check.
capBtn* answer(MenusGame& g, bool right) {
  auto* gate = find<captcha_dialog>(g);
  capBtn* pick = nullptr;
  g.world().each<capBtn>([&](capBtn& b) {
    if ((b.num == gate->num3) == right && !pick) pick = &b;
  });
  return pick;
}

// Counts the gate's parts one by one, because a veil or close button left behind without the
// dialog would go on covering the menu.
void expect_gate_gone(MenusGame& g) {
  EXPECT_FALSE(g.world().exists<captcha_dialog>());
  EXPECT_EQ(g.world().count<frame::screen_locker>(), 0);
  EXPECT_EQ(g.world().count<frame::btn_close>(), 0);
  EXPECT_EQ(g.world().count<capBtn>(), 0);
}

void open_gate(MenusGame& g, frame::btn& caller) {
  g.press_button(caller.x, caller.y);
  ASSERT_TRUE(g.world().exists<captcha_dialog>());
  EXPECT_EQ(g.world().count<capBtn>(), 4);
}

TEST(ParentalGateFlow, PassedAndFailedFromBothMenuButtons) {
  MenusGame g;
  struct Caller {
    const char* what;
    std::function<frame::btn*(MenusGame&)> button;
    int room;
  };
  const Caller callers[] = {
      {"parental", [](MenusGame& m) { return find<btnParental>(m); }, frame::room::parental},
      {"language", [](MenusGame& m) { return find<lang_menu>(m); }, frame::room::langSel},
  };
  struct Failure {
    const char* what;
    std::function<void(MenusGame&)> act;
  };
  // Ways to leave the gate without passing it. They all have to end alike: gate gone, room still
  // the menu.
  const Failure failures[] = {
      {"wrong answer", [](MenusGame& m) { m.press_button(answer(m, false)->x, answer(m, false)->y); }},
      {"close button",
       [](MenusGame& m) { m.press_button(find<frame::btn_close>(m)->x, find<frame::btn_close>(m)->y); }},
      {"veil", [](MenusGame& m) { m.tap_room(512, 560); }},
      {"back key", [](MenusGame& m) { m.h().back_key(); }},
  };
  // One game serves all the rounds, so a gate that failed to close would also upset the next
  // open_gate.
  for (const Caller& c : callers) {
    SCOPED_TRACE(c.what);
    for (const Failure& f : failures) {
      SCOPED_TRACE(f.what);
      open_gate(g, *c.button(g));
      f.act(g);
      g.h().step(30);
      expect_gate_gone(g);
      EXPECT_EQ(g.world().room(), frame::room::menu);
      // The back key must be used up by the gate; if it reached the menu as well, the exit dialog
      // would open.
      EXPECT_FALSE(g.world().exists<frame::dlg>()) << "the exit dialog opened behind the gate";
    }
    open_gate(g, *c.button(g));
    capBtn* right = answer(g, true);
    g.press_button(right->x, right->y);
    EXPECT_TRUE(g.settle_in(c.room));
    expect_gate_gone(g);
    // Back to the menu, where the next caller's button is looked up.
    ASSERT_TRUE(g.go(frame::room::menu));
  }
}

// The tap falls where the language button stands, yet no second gate may open and no room may
// change: the veil takes the press and closes the first gate.
TEST(ParentalGateFlow, WhileTheGateIsOpenNoMenuButtonTakesAPress) {
  MenusGame g;
  open_gate(g, *find<btnParental>(g));
  auto* lang = find<lang_menu>(g);
  g.press_button(lang->x, lang->y);  // under the veil: the veil cancels
  g.h().step(30);
  expect_gate_gone(g);
  EXPECT_EQ(g.world().room(), frame::room::menu);
}

// A game that has already passed the gate. The constructor uses EXPECT because the ASSERT macros
// return from the function, which a constructor does not allow.
struct ParentalRoom : MenusGame {
  ParentalRoom() {
    open_gate(*this, *find<btnParental>(*this));
    capBtn* right = answer(*this, true);
    press_button(right->x, right->y);
    EXPECT_TRUE(settle_in(frame::room::parental));
  }
  template <class T>
  void press() {
    T* b = find<T>(*this);
    press_button(b->x, b->y);
  }
  const std::vector<std::string>& opened() { return world().state<rt::DesktopState>().opened_urls; }
  // Gives -1 when the file or the key is absent, so a rate that was never saved differs from a
  // saved 0.
  int saved_rate() { return h().load_store("setting.json").value_or(nlohmann::json()).value("rate", -1); }
};

TEST(ParentalRoomFlow, TheWayBackAndTheBackKeyLeadToTheMenu) {
  ParentalRoom g;
  g.press<services::btnBackParental>();
  EXPECT_TRUE(g.settle_in(frame::room::menu));
  open_gate(g, *find<btnParental>(g));
  g.press_button(answer(g, true)->x, answer(g, true)->y);
  ASSERT_TRUE(g.settle_in(frame::room::parental));
  g.h().back_key();
  EXPECT_TRUE(g.settle_in(frame::room::menu));
}

// Music and sound go from 1/1 to 0/1, then 0/0, where the music press is ignored. Turning the
// sound back on brings the music with it, giving 1/1, and the store file must agree.
TEST(ParentalRoomFlow, TheSwitchesFlipTheStoredSettings) {
  ParentalRoom g;
  g.press<frame::btnMusic>();
  EXPECT_EQ(g.state().music, 0);
  EXPECT_EQ(g.state().sound, 1);
  g.press<frame::btnSound>();
  EXPECT_EQ(g.state().sound, 0);
  g.press<frame::btnMusic>();  // takes no press while all sound is off
  EXPECT_EQ(g.state().music, 0);
  g.press<frame::btnSound>();
  EXPECT_EQ(g.state().sound, 1);
  EXPECT_EQ(g.state().music, 1);
  auto saved = g.h().load_store("setting.json").value_or(nlohmann::json());
  EXPECT_EQ(saved.value("sound", -1), 1);
  EXPECT_EQ(saved.value("music", -1), 1);
}

TEST(ParentalRoomFlow, StoreButtonsOfflineOpenNoInetAndOnlineOpenTheirPages) {
  ParentalRoom g;
  sdk::set_online(g.world(), false);
  // Offline, both buttons have to show the same dialog, open no page and leave rate at 0. Closing
  // the dialog at the end of a round keeps the second round from finding the first one's.
  for (int which = 0; which < 2; ++which) {
    if (which == 0) g.press<services::rate_it>();
    else g.press<services::btnOther>();
    g.h().step(2);
    auto* d = find<frame::dlg>(g);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name, "no_inet");
    d->user_event(frame::dlg::kClose);
    g.h().step(2);
  }
  EXPECT_TRUE(g.opened().empty());
  EXPECT_EQ(g.saved_rate(), 0);

  sdk::set_online(g.world(), true);
  g.press<services::btnOther>();
  ASSERT_EQ(g.opened().size(), 1u);
  EXPECT_EQ(g.opened()[0], "https://play.store.example/store/apps/dev?id=1000000000000000003");
  EXPECT_EQ(g.saved_rate(), 0) << "the other games change no setting";

  frame::open_dialog(g.world(), "no_inet");  // a dialog open meanwhile closes first
  g.h().step(2);
  // The click event goes straight to the button, not through a tap that the open dialog could
  // take.
  g.world().first<services::rate_it>()->user_event(frame::kClick);
  g.h().step(2);
  EXPECT_FALSE(g.world().exists<frame::dlg>());
  ASSERT_EQ(g.opened().size(), 2u);
  EXPECT_EQ(g.opened()[1], "https://play.store.example/store/apps/details?id=org.hillhop.game");
  EXPECT_EQ(g.saved_rate(), 1);
  EXPECT_EQ(g.state().setting.value("rate", 0), 1);
}

TEST(ParentalScreens, GateAndParentalRoomForPeopleToLookAt) {
  std::filesystem::create_directories("screenshots");
  MenusGame g;
  open_gate(g, *find<btnParental>(g));
  g.h().step(2);
  EXPECT_TRUE(g.h().screenshot("screenshots/parental_gate.png"));
  g.press_button(answer(g, true)->x, answer(g, true)->y);
  ASSERT_TRUE(g.settle_in(frame::room::parental));
  g.h().step(30);
  EXPECT_TRUE(g.h().screenshot("screenshots/parental_room.png"));
  // The window size is fixed when a game is built, so both shapes, 2.4:1 and 4:3, need a game of
  // their own and a fresh pass through the gate.
  for (auto [w, h] : {std::pair{1440, 600}, std::pair{800, 600}}) {
    MenusGame wide(w, h);
    open_gate(wide, *find<btnParental>(wide));
    wide.press_button(answer(wide, true)->x, answer(wide, true)->y);
    ASSERT_TRUE(wide.settle_in(frame::room::parental));
    wide.h().step(30);
    EXPECT_TRUE(wide.h().screenshot("screenshots/parental_room_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
  }
}

}  // namespace
}  // namespace menus::test
