#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "frame/FrameState.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "frame/stores/stores.h"
#include "support/GameHarness.h"

namespace menus::test {

// The whole game on the real renderer and the built data, started as a player starts it and
// waiting in the menu; touches land where the player sees things. Without graphics the fake
// platform stands in for the renderer (every picture 200 x 100 unless sized), which is what a
// long run of logic needs.
class MenusGame {
 public:
  explicit MenusGame(int window_w = 1024, int window_h = 575, bool graphics = true) {
    support::GameOptions o;
    o.built_data = true;
    o.graphics = graphics;
    o.physics = true;  // the prize claw's room is built of bodies
    o.window_width = window_w;
    o.window_height = window_h;
    o.first_room = frame::room::start_room;
    game = std::make_unique<support::GameHarness>(o);
    // The race is not in every build: a bare room lets its screens ask for it.
    if (!world().room_def(frame::room::terrain_room)) game->add_room(frame::room::terrain_room, "terrain_room");
    settle_in(frame::room::menu, 400);
  }

  rt::World& world() { return game->world(); }
  rt::Harness& h() { return game->h(); }
  frame::FrameState& state() { return game->state(); }
  nlohmann::json& progress() { return state().progress_map; }
  // The progress as the next launch reads it: a store never written reads as the defaults.
  nlohmann::json saved_progress() {
    return h().load_store("progress.map").value_or(frame::default_progress(state().cars_count));
  }

  // Steps until the room is entered and its transition is over.
  bool settle_in(int room, int max_frames = 120) {
    bool in = h().step_until([&] { return world().room() == room && !world().exists<frame::swap_room>(); },
                             max_frames);
    h().step();
    return in;
  }
  // Enters a room through the screen change a button makes.
  bool go(int room) {
    frame::room_goto_ext(world(), room, frame::kCrossFade, true);
    return settle_in(room);
  }
  // A finger drag from x1 to x2 at height y (room coordinates), a few frames a leg.
  void swipe(double x1, double x2, double y) {
    h().press(0, x1, y, false);
    h().step();
    for (int i = 1; i <= 4; ++i) {
      h().move(0, x1 + (x2 - x1) * i / 4, y, false);
      h().step();
    }
    h().release(0, x2, y, false);
    h().step();
  }
  void tap_room(double x, double y) { h().tap(0, x, y, false); }
  // Waits out a button's press animation and its click.
  void press_button(double x, double y) {
    tap_room(x, y);
    h().step(10);
  }

  std::unique_ptr<support::GameHarness> game;
};

}  // namespace menus::test
