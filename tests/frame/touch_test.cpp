/*
 * Feeds scripted fingers and back-key presses to the dispatcher mtPool and checks who hears what,
 * and in which order. The fixture creates one pool, and the probes write their tag and event into
 * a shared journal. Presses, moves and releases wait until the harness steps, while tap and
 * back_key bring their own frames. An instance that receives a press becomes the holder and keeps
 * the device number in mt_devId_p, which goes back to -1 when it hears the release. Several tests
 * turn on when that number is left standing.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/touch/back_key.h"
#include "frame/touch/mtPool.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

// Answers the back key by noting it, and by what it then sees.
struct BackListener : rt::Instance, BackKeyReceiver {
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  std::function<void(BackListener&)> act;
  // Writes the tag before acting, so the journal keeps the order of delivery even when act creates
  // or destroys instances.
  void back_key_event() override {
    journal->push_back(tag);
    if (act) act(*this);
  }
  // The key arriving by the ordinary key-press route gets its own suffix, so a test can tell
  // whether the dispatcher took it or let it through.
  void on_key_press(int key) override {
    if (key == rt::key::back) journal->push_back(tag + ":platform");
  }
};

class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    g.add_room(50, "rm_test");
    g.enter(50);
    g.world().create<mtPool>(1, 1, -1);
  }
  Pad& pad(double x, double y, double depth, const std::string& tag) {
    return g.world().create<Pad>(x, y, depth, &journal, tag);
  }
  // With track at 0 the listener is passed over while the pool is on, but it is still reached once
  // the pool is switched off.
  BackListener& listener(const std::string& tag, int track = 1) {
    auto& l = g.world().create<BackListener>(0, 0);
    l.journal = &journal;
    l.tag = tag;
    l.track_back_key = track;
    return l;
  }
  support::GameHarness g;
  std::vector<std::string> journal;
};

TEST_F(Touch, TwoFingersInOneFrameOnlyTheFrontOneIsPressed) {
  pad(200, 200, 0, "back");
  pad(600, 200, -5, "front");
  pad(900, 200, -5, "late_equal");  // equal depth loses to the one visited first
  // Lower depth is nearer the front. The winner is chosen across all fingers of the frame and not
  // per finger: the hits have depths 0, -5 and -5, so device 1 wins and the other two pads hear
  // nothing, not even their releases.
  g.h().press(0, 200, 200);
  g.h().press(1, 600, 200);
  g.h().press(2, 900, 200);
  g.h().step();
  EXPECT_EQ(journal, (std::vector<std::string>{"front:down@1"}));
  journal.clear();
  g.h().step(3);  // losing presses are not delivered later
  g.h().release(0, 200, 200);
  g.h().release(1, 600, 200);
  g.h().release(2, 900, 200);
  g.h().step();
  EXPECT_EQ(journal, (std::vector<std::string>{"front:up_inside@1", "front:up_any@1"}));
}

TEST_F(Touch, AHolderTakesItsNewTouchAndForgetsTheOld) {
  auto& p = pad(200, 200, 0, "p");
  g.h().press(0, 200, 200);
  g.h().step();
  // This finger also lands on the pad, so the hold passes from device 0 to device 1 and a second
  // down is reported without an up in between.
  g.h().press(1, 210, 210);
  g.h().step();
  EXPECT_EQ(p.mt_devId_p, 1);
  g.h().release(0, 200, 200);  // the earlier touch's end is never reported
  g.h().step();
  g.h().move(1, 400, 400);
  g.h().step();
  EXPECT_EQ(p.mt_over, 0);  // held, but the finger left it
  EXPECT_EQ(p.mt_mouse_x, 400);
  // The release happens away from the pad, which gives up_any without up_inside.
  g.h().release(1, 400, 400);
  g.h().step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p:down@0", "p:down@1", "p:up_any@1"}));
  EXPECT_EQ(p.mt_devId_p, -1);
}

TEST_F(Touch, GlobalInstancesHearEveryTouchAndHoldTheNewestDevice) {
  auto& glob = pad(200, 200, 0, "g");
  glob.mt_global = 1;
  g.h().press(0, 800, 500);
  g.h().press(2, 800, 100);
  g.h().step();
  EXPECT_EQ(glob.mt_devId_p, 2);  // the highest-numbered of those that began together
  g.h().release(0, 800, 500);
  g.h().step();
  g.h().move(2, 200, 200);
  g.h().release(2, 200, 200);
  g.h().step();
  // The number is the device the instance holds, not the one that ended: the release of device 0
  // is written as up_any@2. The end of device 2 is heard three times, once as a global instance
  // and then as the holder, with up_inside and up_any.
  EXPECT_EQ(journal, (std::vector<std::string>{"g:down_any@0", "g:down_any@2", "g:up_any@2", "g:up_any@2",
                                               "g:up_inside@2", "g:up_any@2"}));
  EXPECT_EQ(glob.mt_devId_r, 2);
}

TEST_F(Touch, ATouchWithinOneFrameStillMakesAHolder) {
  auto& p = pad(200, 200, 0, "p");
  g.h().press(0, 200, 200);
  g.h().release(0, 200, 200);
  g.h().step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p:down@0"}));
  EXPECT_EQ(p.mt_devId_p, 0);  // until that device's next release
  // The press misses the pad, but the release comes from the device it still holds, so it ends the
  // hold left over from the first touch.
  g.h().tap(0, 900, 500);
  EXPECT_EQ(journal.back(), "p:up_any@0");
  EXPECT_EQ(p.mt_devId_p, -1);
}

TEST_F(Touch, ADisabledOrHiddenHolderMissesItsRelease) {
  // Visibility and mt_enable count at the moment of the release. A holder that is switched off
  // then keeps its old device number until that device is released again while the holder is back
  // on.
  auto& p = pad(200, 200, 0, "p");
  g.h().press(0, 200, 200);
  g.h().step();
  p.visible = false;
  g.h().release(0, 200, 200);
  g.h().step();
  EXPECT_EQ(p.mt_devId_p, 0);
  p.visible = true;
  p.mt_enable = 0;
  g.h().tap(0, 200, 200);
  EXPECT_EQ(p.mt_devId_p, 0);
  p.mt_enable = 1;
  g.h().press(0, 900, 500);
  g.h().step();
  g.h().release(0, 900, 500);
  g.h().step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p:down@0", "p:up_any@0"}));
}

TEST_F(Touch, AVeilTakesThePressButGlobalsBehindItStillHear) {
  auto& behind = pad(200, 200, 0, "behind");
  behind.mt_global = 1;
  auto& veil = g.world().create<screen_locker>(0, 0);
  // The veil has to be in front for the rest of the test to mean anything. That it took the press
  // shows in the journal, which has no plain down for the pad behind.
  EXPECT_LT(veil.depth, behind.depth);
  g.h().tap(0, 200, 200);
  // It becomes the holder through down_any, so it also hears the end over itself.
  EXPECT_EQ(journal, (std::vector<std::string>{"behind:down_any@0", "behind:up_any@0", "behind:up_inside@0",
                                               "behind:up_any@0"}));
  EXPECT_EQ(veil.mt_devId_p, -1);  // it held the touch and let it go
}

TEST_F(Touch, GuiInstancesAreHitInGuiCoordinates) {
  g.world().view().camera_x = -208;  // a wide screen: GUI 0 is room -208
  g.world().view().camera_w = g.world().view().gui_w = 1440;
  auto& room_pad = pad(0, 300, 0, "room");
  auto& gui_pad = pad(208, 300, -1, "gui");
  gui_pad.mt_gui = 1;
  g.h().press(0, 208, 300);  // GUI 208 = room 0: both are hit, the GUI one is in front
  g.h().step();
  EXPECT_EQ(journal, (std::vector<std::string>{"gui:down@0"}));
  // The position is reported in the instance's own coordinates: 208 for the GUI pad, where a room
  // instance would have got 208 - 208 = 0.
  EXPECT_EQ(gui_pad.mt_mouse_x, 208);
  EXPECT_EQ(room_pad.mt_devId_p, -1);
}

TEST_F(Touch, TheDispatcherTakesTheLeftButtonForItself) {
  struct LeftButtonReader : rt::Instance {
    bool saw = false;
    // Gathers over the steps, so a left press seen in any frame would be remembered.
    void on_step() override { saw |= world().input().left_pressed(); }
  };
  auto& reader = g.world().create<LeftButtonReader>(0, 0);
  g.h().press(0, 10, 10);
  g.h().step();
  EXPECT_FALSE(reader.saw);
}

TEST_F(Touch, BackKeyReachesEveryTrackerOnceOnTheStateBeforeThePress) {
  auto& closer = listener("closer");
  auto& doomed = g.world().create<Pad>(0, 0);
  // Changes the world in the middle of delivery. The checker is reached later and must still find
  // the pad through seen_at_press, which answers for the instances as they stood before the press.
  closer.act = [&](BackListener&) {
    doomed.destroy();
    listener("made_during");  // does not hear this press
  };
  auto& hidden = listener("hidden");
  // Being invisible does not keep a listener from the back key, unlike a touch.
  hidden.visible = false;
  auto& checker = listener("checker");
  bool pad_seen = false;
  checker.act = [&](BackListener& self) { pad_seen = seen_at_press<Pad>(self.world()); };
  listener("not_tracking", 0);
  g.h().back_key();
  EXPECT_EQ(journal, (std::vector<std::string>{"closer", "hidden", "checker"}));  // no platform key press
  EXPECT_TRUE(pad_seen);
  EXPECT_FALSE(g.world().exists<Pad>());
  // The earlier state counts only while the press is being delivered; afterwards the destroyed pad
  // is gone from this view too.
  EXPECT_FALSE(seen_at_press<Pad>(g.world()));
}

TEST_F(Touch, WhileOffTheBackKeyGoesToEveryHandler) {
  listener("tracking");
  listener("not_tracking", 0);
  auto& p = pad(200, 200, 0, "p");
  // Switches off touch as well, which is why the press on the pad below leaves its count at 0.
  g.h().find<mtPool>()->enable = 0;
  g.h().press(0, 200, 200);
  g.h().back_key();
  // The key is not taken: every handler hears it as a key press, whatever it tracks.
  EXPECT_EQ(journal, (std::vector<std::string>{"tracking", "not_tracking", "tracking:platform",
                                               "not_tracking:platform"}));
  EXPECT_EQ(p.count, 0);
}

}  // namespace
}  // namespace frame::test
