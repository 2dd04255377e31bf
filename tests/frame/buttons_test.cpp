/*
 * Steps a fake game frame by frame to check how buttons answer fingers, the back key and room
 * changes. A press starts a nine-frame animation that ends in the click, and while it runs the
 * buttons already present have mt_enable at 0, so just one can be under way. The tests put buttons
 * into a bare room, feed presses through the harness, step, and then read the scale, the click
 * counts and the sounds the fake platform noted. Sound 8 goes with a real press, so its count
 * tells a press from a click sent directly or by the back key.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "frame/buttons/btnBack.h"
#include "frame/buttons/btnSound.h"
#include "frame/buttons/btn_play.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "frame/touch/mtPool.h"
#include "frame/view/view_fit.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

class Buttons : public ::testing::Test {
 protected:
  void SetUp() override {
    g.add_room(50, "rm_test");
    g.add_room(room::vehicle_choose, "rm_vehicle_choose");
    g.add_room(room::map_choose, "rm_map_choose");
    g.enter(50);
    // Persistent, so that the pool outlives the room changes some tests make; without it touches
    // after a change would find no pool.
    g.world().create<mtPool>(1, 1, -1).persistent = true;
  }
  CountingButton& button(double x, double y) { return g.world().create<CountingButton>(x, y, -1); }
  support::GameHarness g;
};

TEST_F(Buttons, APressShrinksToNinetyFivePercentAndBackThenClicksInTheNinthFrame) {
  auto& b = button(200, 200);
  // Unequal scales on purpose: the animation must write the x scale to both axes, so the first
  // frame gives 2 * 0.98 = 1.96 for each and the 3 is lost.
  b.image_xscale = 2;
  b.image_yscale = 3;
  g.h().press(0, 200, 200);
  std::vector<double> scales;
  for (int i = 0; i < 9; ++i) {
    g.h().step();
    scales.push_back(b.image_xscale / 2);
    EXPECT_EQ(b.image_yscale, b.image_xscale);
    EXPECT_EQ(b.clicks, i == 8 ? 1 : 0);
  }
  // Factors of the starting x scale, one a frame: down to 0.95 in the fourth, back to 1.0 in the
  // ninth, which is also the frame of the click.
  const double expected[] = {0.98, 0.97, 0.96, 0.95, 0.96, 0.97, 0.98, 0.99, 1.0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(scales[i], expected[i], 1e-9) << i;
  EXPECT_EQ(b.btn_pos, 0);
  EXPECT_EQ(b.btn_frozen, 0);
  EXPECT_EQ(g.platform.count_played(8), 1);
  // The finger stayed down all along; lifting it after the animation must not count as a second
  // click.
  g.h().release(0, 200, 200);
  g.h().step(5);
  EXPECT_EQ(b.clicks, 1);
}

TEST_F(Buttons, TwoFingersOnTwoButtonsPressOnlyTheOneInFront) {
  auto& behind = button(200, 200);
  auto& front = button(600, 200);
  // The lower depth is in front, -5 before -1. Both presses are queued before the first step, so
  // they arrive in the same frame and depth decides, not the order of the fingers.
  front.depth = -5;
  g.h().press(0, 200, 200);
  g.h().press(1, 600, 200);
  g.h().step(10);
  EXPECT_EQ(front.clicks, 1);
  EXPECT_EQ(behind.clicks, 0);
  EXPECT_EQ(g.platform.count_played(8), 1);
}

TEST_F(Buttons, WhileOneAnimatesNoOtherButtonTakesAPress) {
  auto& first = button(200, 200);
  auto& other = button(600, 200);
  g.h().tap(0, 200, 200);  // two frames of the animation
  EXPECT_EQ(other.mt_enable, 0);
  g.h().tap(1, 600, 200);          // ignored
  g.h().tap(0, 200, 200);          // and so is a second press on the same button
  auto& fresh = button(600, 400);  // made meanwhile: it can be pressed at once
  EXPECT_EQ(fresh.mt_enable, 1);
  // The three taps took two frames each, so the animation is six frames in; five more carry it
  // past the ninth, where the click comes and the other button is enabled again.
  g.h().step(5);
  EXPECT_EQ(first.clicks, 1);
  EXPECT_EQ(other.clicks, 0);
  EXPECT_EQ(other.mt_enable, 1);
  EXPECT_EQ(g.platform.count_played(8), 1);
  g.h().tap(1, 600, 200);
  g.h().step(8);
  EXPECT_EQ(other.clicks, 1);
}

TEST_F(Buttons, AButtonDestroyedMidPressNeverClicksAndFreesTheOthers) {
  auto& doomed = button(200, 200);
  auto& other = button(600, 200);
  int clicks = 0;
  // The count lives outside the button, since its own clicks field cannot be read once it is
  // destroyed.
  doomed.total = &clicks;
  g.h().press(0, 200, 200);
  g.h().step(3);
  EXPECT_EQ(other.mt_enable, 0);
  doomed.destroy();
  // Checked before any step: destroying the button must free the others at once, as its animation
  // will never reach the end that normally does so.
  EXPECT_EQ(other.mt_enable, 1);
  g.h().step(10);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, OnlyButtonsPresentAtRoomStartAreAligned) {
  g.platform.window_w = 1440;
  g.platform.window_h = 575;
  setup_view(g.world());
  rt::RoomDef r;
  r.id = 51;
  r.name = "rm_aligned";
  r.speed = 0;
  // The room makes this button itself through the factory, so it is there at the room start; the
  // one made further down comes after it and must keep its x of 40.
  r.placed.push_back({[](rt::World& w, double x, double y, double d) -> rt::Instance& {
                        return w.create<CountingButton>(x, y, d);
                      },
                      40, 40, -1});
  g.world().add_room(r);
  g.world().goto_room(51);
  g.h().step();
  auto* placed = g.h().find<CountingButton>();
  ASSERT_TRUE(placed);
  // A view 1440 wide over a room 1024 wide reaches (1440 - 1024) / 2 = 208 past each side, so the
  // button moves left by that much to keep its distance from the edge.
  EXPECT_DOUBLE_EQ(placed->x, 40 - 208);
  auto& later = button(40, 40);
  g.h().step();
  EXPECT_EQ(later.x, 40);
}

TEST_F(Buttons, SoundSwitchCarriesTheMusicAndTheMusicButtonWaitsForSound) {
  // Sound 12 is the music; it is marked as playing so that switching sound off has something to
  // stop.
  g.platform.playing.insert(12);
  auto& sound = g.world().create<btnSound>(200, 200, -1);
  auto& music = g.world().create<btnMusic>(600, 200, -1);
  EXPECT_EQ(sound.image_index, 1);
  // The click is sent directly, with no press or animation, which is why sound 8 is still at zero
  // further down.
  sound.user_event(kClick);
  EXPECT_EQ(g.state().sound, 0);
  EXPECT_EQ(g.state().music, 0);
  EXPECT_EQ(music.image_index, 0);
  EXPECT_FALSE(g.platform.playing.count(12));
  EXPECT_EQ((*g.h().load_store("setting.json"))["sound"], 0);
  g.h().tap(0, 600, 200);  // no sound: the music button takes no press at all
  g.h().step(10);
  EXPECT_EQ(music.btn_pos, 0);
  EXPECT_EQ(g.state().music, 0);
  EXPECT_EQ(g.platform.count_played(8), 0);
  sound.user_event(kClick);
  EXPECT_EQ(g.state().music, 1);
  EXPECT_EQ(music.image_index, 1);
  // Has to be an ASSERT: the next lines read the last entry of the played list, which must not be
  // empty.
  ASSERT_EQ(g.platform.count_played(12), 1);
  EXPECT_TRUE(g.platform.played.back().loop);
  EXPECT_EQ(g.platform.played.back().priority, 1);
  music.user_event(kClick);
  EXPECT_EQ(g.state().music, 0);
  EXPECT_FALSE(g.platform.playing.count(12));
  EXPECT_EQ(g.state().sound, 1);
}

TEST_F(Buttons, BackButtonGoesBackAndTheBackKeyTapsItWithoutThePress) {
  g.world().goto_room(room::map_choose);
  g.h().step();
  auto& back = g.world().create<btnBack>(100, 100, 0);
  // The target follows from the room the button is made in: the vehicle screen from the map
  // screen, and the menu from the vehicle screen further down.
  EXPECT_EQ(back.target, room::vehicle_choose);
  EXPECT_EQ(back.depth, -10);
  auto& other = button(600, 200);
  back.persistent = other.persistent = true;  // still there to look at after the change
  g.h().back_key();
  // No press sound, no animation position and no disabled neighbours: the key goes straight to the
  // click.
  EXPECT_EQ(g.platform.count_played(8), 0);
  EXPECT_EQ(back.btn_pos, 0);
  EXPECT_EQ(other.mt_enable, 1);
  EXPECT_TRUE(g.h().step_until([&] { return g.world().room() == room::vehicle_choose; }, 5));
  back.destroy();
  other.destroy();

  // While the popup reports itself open the back key must leave the room alone, although the
  // button has a valid target.
  bool popup = true;
  g.links().no_money_popup_open = [&](rt::World&) { return popup; };
  auto& blocked = g.world().create<btnBack>(100, 100, 0);
  EXPECT_EQ(blocked.target, room::menu);
  g.h().back_key();
  g.h().step(3);
  EXPECT_EQ(g.world().room(), room::vehicle_choose);
}

TEST_F(Buttons, PlayButtonLeadsToTheVehicleScreen) {
  auto& play = g.world().create<btn_play>(512, 300, -1);
  EXPECT_EQ(play.btn_auto_align, 0);
  g.h().tap(0, 512, 300);
  // The click comes only in the ninth frame and the room changes after it, so up to 20 frames are
  // allowed.
  EXPECT_TRUE(g.h().step_until([&] { return g.world().room() == room::vehicle_choose; }, 20));
}

}  // namespace
}  // namespace frame::test
