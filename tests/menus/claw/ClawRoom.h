#pragma once
#include <cmath>
#include <string>

#include "app/Boot.h"
#include "frame/FrameState.h"
#include "frame/rooms.h"
#include "menus/claw/claw_btn_down.h"
#include "menus/claw/claw_btn_left.h"
#include "menus/claw/claw_btn_right.h"
#include "menus/claw/claw_toy.h"
#include "menus/claw/prize_claw_controller.h"
#include "menus/claw/prize_claw_play_again_btn.h"
#include "runtime/harness/Harness.h"

namespace menus::claw::test {

// The whole game booted on the real renderer (offscreen) and data, standing in the claw room.
class ClawRoom {
 public:
  explicit ClawRoom(std::uint64_t seed = 12345, bool graphics = true)
      : h_(make_options(seed, graphics)) {
    app::boot(world());
    h_.step_until([&] { return world().room() == frame::room::menu; }, 300);
    h_.step(60);  // the menu's fade-in ends
    world().goto_room(frame::room::prize_claw);
    h_.step();
  }

  rt::World& world() { return h_.world(); }
  rt::Harness& h() { return h_; }
  prize_claw_controller& controller() { return *world().first<prize_claw_controller>(); }
  claw_machine& machine() { return controller().machine; }
  long long money() { return world().state<frame::FrameState>().progress_map.value("money", 0LL); }
  void set_money(long long m) { world().state<frame::FrameState>().progress_map["money"] = m; }

  // A touch on a room point (mapped through the view as it is now).
  void tap_room(double x, double y) { h_.tap(0, x, y, /*gui=*/false); }
  template <class T>
  void tap_on() {
    T* t = world().first<T>();
    tap_room(t->x, t->y);
  }

  // A coin in: a tap in the middle of the machine, then the slide.
  bool insert_coin() {
    tap_room(600, 250);
    return h_.step_until([&] { return !controller().visible; }, 120);
  }
  // Holds the right button until the carriage has reached x (or the rail's end).
  bool move_carriage_to(double x) {
    auto* b = world().first<claw_btn_right>();
    h_.press(0, b->x, b->y, false);
    h_.step();
    bool ok = h_.step_until([&] { return machine().carriage_x() >= x - 1 || b->md == 0; }, 400);
    h_.release(0, b->x, b->y, false);
    h_.step();
    return ok;
  }
  // Drops the claw and waits for the play to end: at rest again, or the win screen.
  struct Play {
    bool lifted = false;  // a toy hung in the claw at the top of the rise
    bool won = false;
  };
  Play drop_and_wait() {
    Play p;
    tap_on<claw_btn_down>();
    auto& c = controller();
    h_.step_until([&] {
      if (c.state == prize_claw_controller::returning && machine().grabbed_toy()) p.lifted = true;
      return c.final_sequence == 1 || (c.state == prize_claw_controller::idle && c.insert_coin == 0);
    }, 1500);
    // A released toy takes a moment to reach the chute.
    if (p.lifted && c.final_sequence == 0) h_.step_until([&] { return c.final_sequence == 1; }, 120);
    p.won = c.final_sequence == 1;
    return p;
  }

 private:
  static rt::HarnessOptions make_options(std::uint64_t seed, bool graphics) {
    rt::HarnessOptions o;
    o.seed = seed;
    o.graphics = graphics;
    return o;
  }
  rt::Harness h_;
};

}  // namespace menus::claw::test
