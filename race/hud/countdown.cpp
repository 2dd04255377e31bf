/*
 * Counts down on a single timer that is re-armed for one second's worth of ticks, then plays the
 * start signal, unlocks the cars and destroys itself. The jump button takes the existence of this
 * object as its sign to stay idle.
 */
#include "race/hud/countdown.h"

#include <string>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "race/level/CarLinks.h"
#include "runtime/core/Keys.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"

namespace race {

namespace {

constexpr int kStartSignalSound = 13;

}  // namespace

void countdown::on_create() {
  count = 2;
  timers[kTickTimer] = world().fps();
}

void countdown::on_timer(int timer) {
  if (timer != kTickTimer) return;
  // From 2 to 1 the timer is armed again; from 1 to 0 the code falls through to the release.
  --count;
  if (count > 0) {
    timers[kTickTimer] = world().fps();
    return;
  }
  frame::snd(world(), kStartSignalSound);
  release_cars();
  destroy();
}

// The engine loop starts only if sound is on now; switching sound on later does not start it.
void countdown::release_cars() {
  rt::World& w = world();
  const auto& links = w.state<CarLinks>();
  const bool sound_on = w.state<frame::FrameState>().sound == 1;
  each_race_car(w, [&](rt::Instance& car) {
    // Both links are optional, and an unset one is skipped. A car is unlocked before its engine
    // starts.
    if (links.move_lock) links.move_lock(car, 0);
    if (sound_on && links.start_engine) links.start_engine(car);
  });
}

void countdown::on_step() {
  if (world().state<rt::Launch>().os != rt::kOsDesktop) return;
  if (!world().input().key_pressed(rt::key::space)) return;
  // Space on the desktop cuts the wait short: with 1 left and one tick to go, the next tick takes
  // the normal ending, so signal and release still happen.
  count = 1;
  timers[kTickTimer] = 1;
}

void countdown::on_gui_draw() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  const double cx = s.game_width / 2, cy = s.game_height / 2;
  const std::string text = std::to_string(count);
  static constexpr int kOutline[8][2] = {{-8, -8}, {0, -8}, {8, -8}, {8, 0}, {8, 8}, {0, 8}, {-8, 8}, {-8, 0}};
  // Eight black copies, 8 px off in each direction, form the outline; the white text has to come
  // last to lie on top.
  for (const auto& d : kOutline) frame::draw_text(w, cx + d[0], cy + d[1], text, "fnt_numbers", frame::c_black, 1, 1);
  frame::draw_text(w, cx, cy, text, "fnt_numbers", frame::c_white, 1, 1);
}

}  // namespace race
