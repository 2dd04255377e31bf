#include <gtest/gtest.h>

#include <cmath>

#include "ClawRoom.h"
#include "frame/buttons/btnBack.h"
#include "menus/claw/claw_sounds.h"
#include "frame/draw/draw.h"
#include "frame/stores/stores.h"
#include "menus/claw/claw_toy_sensor.h"
#include "menus/claw/prize_claw_machine_light.h"
#include "runtime/physics/Physics.h"

namespace menus::claw::test {
namespace {

using C = prize_claw_controller;

// The play a child makes: a coin, the carriage over the pile, the drop, a toy in the claw
// carried back and dropped into the chute, the win screen; then play again.
TEST(ClawPlay, CoinCarriageDropGrabCarryAndWin) {
  ClawRoom room(/*graphics=*/true);
  room.progress()["money"] = 3;
  room.shot("claw_opening");
  EXPECT_GT(room.world().view().camera_w, 1.2 * 1024);  // still zoomed out, closing in
  EXPECT_TRUE(room.world().first<claw_toy>()->uni_rect.valid()) << "shd_rectCutOut did not compile";

  room.tap_room(600, 250);
  room.step(8);
  room.shot("claw_coin");
  ASSERT_TRUE(room.step_until([&] { return room.controller().controls_live(); }, 60));
  EXPECT_EQ(room.money(), 2);
  EXPECT_EQ(room.h().load_store("progress.map").value_or(nlohmann::json{})["money"], 2);

  ASSERT_TRUE(room.hold_until<claw_btn_right>(520));
  EXPECT_NEAR(room.machine().carriage_x(), 520, 2.5);
  room.step(90);  // the view has closed in meanwhile
  EXPECT_NEAR(room.world().view().camera_w, 1024, 5);
  room.shot("claw_over_pile");

  room.tap_on<claw_btn_down>();
  auto& c = room.controller();
  ASSERT_TRUE(room.step_until([&] { return c.state == C::raising; }, 200));
  claw_toy* toy = room.machine().grabbed_toy();
  ASSERT_NE(toy, nullptr) << "the claw came down on the pile and caught nothing";
  room.step(30);
  room.shot("claw_grab");
  claw_center* hub = room.machine().hub();
  EXPECT_FALSE(rt::body_of(*toy)->active());  // it hangs in the claw and touches nothing
  EXPECT_NEAR(toy->x, hub->x, 3);
  EXPECT_NEAR(toy->y, hub->y + kToyHangDrop, 3);

  ASSERT_TRUE(room.step_until([&] { return c.state == C::opening; }, 600));
  EXPECT_NEAR(room.machine().carriage_x(), room.machine().claw_min_x, 0.05);
  EXPECT_EQ(room.machine().grabbed_toy(), nullptr);
  ASSERT_TRUE(room.step_until([&] { return c.final_sequence == 1; }, 120)) << "the toy missed the chute";
  EXPECT_TRUE(toy->won);
  EXPECT_EQ(c.final_toy_img_ind, toy->frame());
  EXPECT_TRUE(c.visible);
  EXPECT_EQ(c.mt_enable, 0);
  room.step(40);
  room.shot("claw_win");

  // A touch on the win screen takes no coin; play again builds the machine anew.
  room.tap_room(600, 250);
  EXPECT_EQ(room.money(), 2);
  room.tap_on<prize_claw_play_again_btn>();
  ASSERT_TRUE(room.step_until([&] { return room.controller().final_sequence == 0; }, 60));
  EXPECT_EQ(room.world().count<claw_toy>(), 21);
  EXPECT_EQ(room.controller().mt_enable, 1);
  EXPECT_TRUE(room.controller().visible);
}

// With no coins (or a store whose coins cannot be read) the play goes ahead without taking
// one, and the store is saved all the same.
TEST(ClawPlay, WithNoCoinsThePlayIsFreeAndTheStoreIsSavedAnyway) {
  for (const nlohmann::json& money : {nlohmann::json(0), nlohmann::json(-3), nlohmann::json("lots"), nlohmann::json()}) {
    ClawRoom room(false);
    room.progress()["money"] = money;
    ASSERT_TRUE(room.insert_coin()) << money;
    EXPECT_EQ(room.progress()["money"], money);
    // As the next launch reads it: the defaults (no coins) need no file.
    auto saved = room.h().load_store("progress.map").value_or(frame::default_progress(14));
    EXPECT_EQ(saved["money"], money);
  }
}

TEST(ClawPlay, ATouchOnTheBackButtonTakesNoCoinAndLeadsToTheMenu) {
  ClawRoom room(false);
  room.progress()["money"] = 5;
  room.step();
  auto* back = room.world().first<frame::btnBack>();
  room.h().tap(0, back->x, back->y);  // a GUI position
  EXPECT_EQ(room.controller().insert_coin, 0);
  EXPECT_TRUE(room.step_until([&] { return room.world().room() == frame::room::menu; }, 120));
  EXPECT_EQ(room.money(), 5);
}

TEST(ClawPlay, AToyRestingOnTheChuteSensorWinsOnce) {
  ClawRoom room(false);
  room.step();
  auto* sensor = room.world().first<claw_toy_sensor>();
  claw_toy* toy = room.world().first<claw_toy>();
  rt::body_of(*toy)->set_position(sensor->x + 80, sensor->y - 10);
  room.step(180);
  auto& c = room.controller();
  EXPECT_EQ(c.final_sequence, 1);
  EXPECT_EQ(c.final_toy_img_ind, toy->frame());
  EXPECT_EQ(room.world().count<prize_claw_play_again_btn>(), 1);
  for (int s : {kSndToyInChute, kSndToyDance, kSndSalute}) EXPECT_EQ(room.platform().count_played(s), 1) << s;
  EXPECT_DOUBLE_EQ(toy->image_alpha, 0);  // faded out, and not started again
  // A second toy into the chute changes nothing: the first win stands.
  claw_toy* second = room.world().all<claw_toy>()[1];
  rt::body_of(*second)->set_position(sensor->x + 40, sensor->y - 40);
  room.step(60);
  EXPECT_EQ(c.final_toy_img_ind, toy->frame());
  EXPECT_EQ(room.world().count<prize_claw_play_again_btn>(), 1);
  EXPECT_EQ(room.platform().count_played(kSndToyInChute), 1);
}

TEST(ClawPlay, ControlsWaitForTheCoinAndKeepTheCarriageOnItsRail) {
  ClawRoom room(false);
  room.step();
  auto& c = room.controller();
  // The first touch is the coin, wherever it lands; while it slides in no control acts.
  room.tap_on<claw_btn_down>();
  ASSERT_EQ(c.insert_coin, 1);
  for (auto* b : std::initializer_list<rt::Instance*>{room.world().first<claw_btn_down>(),
                                                      room.world().first<claw_btn_right>()}) {
    room.h().press(0, b->x, b->y, false);
    room.step(5);
    room.h().release(0, b->x, b->y, false);
    room.step();
  }
  EXPECT_EQ(c.state, C::idle);
  EXPECT_NEAR(room.machine().carriage_x(), room.machine().claw_min_x, 0.01);
  ASSERT_TRUE(room.step_until([&] { return c.controls_live(); }, 60));
  // Holding right runs to the rail's end and holds there; the other controls are off meanwhile.
  auto* right = room.world().first<claw_btn_right>();
  room.h().press(0, right->x, right->y, false);
  room.step(400);
  EXPECT_EQ(room.world().first<claw_btn_down>()->mt_enable, 0);
  EXPECT_EQ(room.world().first<claw_btn_left>()->mt_enable, 0);
  EXPECT_NEAR(room.machine().carriage_x(), room.machine().claw_max_x, 0.05);
  // Let go far from the button: the carriage stops and its sound with it.
  room.h().release(0, 900, 100, false);
  room.step();
  EXPECT_EQ(right->md, 0);
  EXPECT_EQ(room.platform().playing.count(kSndCraneMovement), 0u);
  EXPECT_EQ(room.world().first<claw_btn_down>()->mt_enable, 1);
  const double stopped = room.machine().carriage_x();
  room.step(10);
  EXPECT_DOUBLE_EQ(room.machine().carriage_x(), stopped);

  room.hold_until<claw_btn_left>(0, 400);
  EXPECT_NEAR(room.machine().carriage_x(), room.machine().claw_min_x, 0.05);
}

// Over the empty chute the claw goes down to its limit, closes on nothing, comes back and waits
// for the next coin; touches all over the screen meanwhile change nothing.
TEST(ClawPlay, AnEmptyDropEndsWaitingForACoinWhateverIsTouched) {
  ClawRoom room(false);
  room.progress()["money"] = 1;
  ASSERT_TRUE(room.insert_coin());
  auto& c = room.controller();
  room.tap_on<claw_btn_down>();
  ASSERT_EQ(c.state, C::lowering);
  double deepest = 0;
  const double spots[][2] = {{430, 522}, {540, 522}, {665, 522}, {600, 250}, {100, 300}, {900, 500}};
  for (int i = 0; i < 400 && c.state != C::opening; ++i) {
    deepest = std::max(deepest, room.machine().piston_translation());
    if (i % 7 == 0) {
      const auto& s = spots[(i / 7) % 6];
      room.tap_room(s[0], s[1]);
    } else {
      room.step();
    }
  }
  EXPECT_LE(deepest, room.machine().piston_upper_limit + 1);
  EXPECT_GE(deepest, room.machine().piston_upper_limit - 1);
  ASSERT_EQ(c.state, C::opening);
  EXPECT_EQ(room.machine().grabbed_toy(), nullptr);
  EXPECT_TRUE(c.visible);
  EXPECT_EQ(c.mt_enable, 1);
  EXPECT_EQ(room.world().first<claw_btn_down>()->mt_enable, 0);
  EXPECT_EQ(room.money(), 0);
  for (int s : {kSndRoomEntered, kSndLoweringCrane, kSndClawClose, kSndCraneMovement, kSndClawOpen})
    EXPECT_GE(room.platform().count_played(s), 1) << s;
  EXPECT_EQ(room.platform().count_played(kSndToyGrabbed), 0);
  ASSERT_TRUE(room.step_until([&] { return c.state == C::idle; }, 90));
  EXPECT_LE(room.machine().piston_translation(), room.machine().piston_lower_limit + 1);
  // The next touch takes the next coin (there is none left: it is free).
  EXPECT_TRUE(room.insert_coin());
}

// Wherever the claw comes down (over the chute, on the divider, against the right-hand glass)
// the play comes back to rest or to a win, and every toy stays in the machine.
TEST(ClawPlay, NoDropJamsTheMachineOrLosesAToy) {
  for (double x : {300.0, 340.0, 365.0, 750.0}) {
    ClawRoom room(false);
    ASSERT_TRUE(room.insert_coin());
    room.hold_until<claw_btn_right>(x);
    room.drop_and_wait();
    auto& c = room.controller();
    EXPECT_TRUE(c.final_sequence == 1 || c.state == C::idle) << "x " << x << " state " << c.state;
    room.world().each<claw_toy>([&](claw_toy& t) {
      EXPECT_TRUE(t.x > 160 && t.x < 864 && t.y > 0 && t.y < 472) << "x " << x << ": a toy at " << t.x << ", " << t.y;
    });
  }
}

// The room opens zoomed out and closes in on the design view; every light is lit within 40
// frames of the start.
TEST(ClawPlay, TheViewClosesInAndTheLightsComeOn) {
  ClawRoom room(false);
  const int lit = frame::sprite_named(room.world(), "spr_prize_claw_machine_light_on");
  room.step(29);  // 41 frames since the room began (the harness waited 12 for the cross-fade)
  int dark = 0;
  room.world().each<prize_claw_machine_light>([&](prize_claw_machine_light& l) { dark += l.sprite_index != lit; });
  EXPECT_EQ(dark, 0);
  EXPECT_EQ(room.world().count<prize_claw_machine_light>(), 12);
  room.step(300);
  const rt::View& v = room.world().view();
  EXPECT_NEAR(v.camera_w, 1024, 10);
  EXPECT_NEAR(v.camera_h, 575, 6);
  EXPECT_NEAR(v.camera_x, 0, 5);
}

}  // namespace
}  // namespace menus::claw::test
