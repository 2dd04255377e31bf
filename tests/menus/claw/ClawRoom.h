#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/FrameState.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "menus/claw/claw_btn_down.h"
#include "menus/claw/claw_btn_left.h"
#include "menus/claw/claw_btn_right.h"
#include "menus/claw/claw_toy.h"
#include "menus/claw/prize_claw_controller.h"
#include "menus/claw/prize_claw_play_again_btn.h"
#include "support/GameHarness.h"

namespace menus::claw::test {

// The whole game with the build's data and physics, standing in the claw room. With graphics
// it draws on the real renderer (offscreen); without, the fake platform records what it plays
// and knows the sizes of the pictures a player touches.
class ClawRoom {
 public:
  explicit ClawRoom(bool graphics) : game_(options(graphics)) {
    if (!graphics) {
      auto& sizes = game_.platform.sizes;
      sizes["spr_claw_btn_left"] = sizes["spr_claw_btn_right"] = support::FakePlatform::box(96, 96);
      sizes["spr_claw_btn_down"] = sizes["spr_btnBack"] = support::FakePlatform::box(110, 110);
      game_.platform.images[126] = {"builtin:spr_coin", support::FakePlatform::box(56, 56), true};
    }
    // The start-up makes the lasting instances (the touch dispatcher among them) on the way
    // to the menu; from there into the claw room as the menu's button goes, through the
    // transit room with a cross-fade.
    step_until([&] { return world().room() == frame::room::menu; }, 300);
    step(30);
    frame::room_goto_ext(world(), frame::room::prize_claw, frame::kCrossFade, true);
    step_until([&] { return world().room() == frame::room::prize_claw; }, 60);
    step(12);  // touches wait for the cross-fade
  }

  rt::World& world() { return game_.world(); }
  rt::Harness& h() { return game_.h(); }
  support::FakePlatform& platform() { return game_.platform; }
  prize_claw_controller& controller() { return *world().first<prize_claw_controller>(); }
  claw_machine& machine() { return controller().machine; }
  nlohmann::json& progress() { return world().state<frame::FrameState>().progress_map; }
  long long money() { return progress().value("money", 0LL); }

  void step(int frames = 1) {
    h().step(frames);
    platform().drawn.clear();  // the fake keeps every drawing; long plays need none of it
  }
  template <class P>
  bool step_until(P pred, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
      if (pred()) return true;
      step();
    }
    return pred();
  }

  // A touch on a room point, mapped through the view as it is now.
  void tap_room(double x, double y) {
    h().press(0, x, y, /*gui=*/false);
    step();
    h().release(0, x, y, false);
    step();
  }
  template <class T>
  void tap_on() {
    T* t = world().first<T>();
    tap_room(t->x, t->y);
  }

  // A coin in: a tap in the middle of the machine, then the slide until the controls are live.
  bool insert_coin() {
    tap_room(600, 250);
    return step_until([&] { return controller().controls_live(); }, 120);
  }
  // Holds the button toward x until the carriage has got there (or to the rail's end).
  template <class Button>
  bool hold_until(double x, int max_frames = 400) {
    auto* b = world().first<Button>();
    h().press(0, b->x, b->y, false);
    step();
    const bool right = std::is_same_v<Button, claw_btn_right>;
    bool ok = step_until([&] { return right ? machine().carriage_x() >= x : machine().carriage_x() <= x; },
                         max_frames);
    h().release(0, b->x, b->y, false);
    step();
    return ok;
  }

  struct Play {
    bool lifted = false;  // a toy hung in the claw on the way back
    bool won = false;
  };
  // Drops the claw and waits for the play to end: at rest again, or the win screen.
  Play drop_and_wait() {
    Play p;
    tap_on<claw_btn_down>();
    auto& c = controller();
    step_until(
        [&] {
          if (c.state == prize_claw_controller::returning && machine().grabbed_toy()) p.lifted = true;
          return c.final_sequence == 1 || (c.state == prize_claw_controller::idle && c.insert_coin == 0);
        },
        1500);
    // A released toy takes a moment to reach the chute.
    if (p.lifted) step_until([&] { return c.final_sequence == 1; }, 120);
    p.won = c.final_sequence == 1;
    return p;
  }

  // Saves a screenshot into $HILLHOP_CLAW_SHOTS when that names a folder (graphics only).
  void shot(const std::string& name) {
    const char* dir = std::getenv("HILLHOP_CLAW_SHOTS");
    if (dir && *dir) h().screenshot(std::filesystem::path(dir) / (name + ".png"));
  }

 private:
  static support::GameOptions options(bool graphics) {
    support::GameOptions o;
    o.built_data = true;
    o.physics = true;
    o.graphics = graphics;
    o.first_room = frame::room::start_room;
    return o;
  }
  support::GameHarness game_;
};

}  // namespace menus::claw::test
