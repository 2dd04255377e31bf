/*
 * Plays a screen change as a run of draws that carry pos from 0 to 1. User event 0, sent after
 * type is set, copies the current screen and turns touches and automatic presenting off. Each
 * on_gui_draw_end then draws one step, and the step that brings pos to 1 raises user event 1,
 * which turns both back on and destroys the instance. on_destroy frees the copy.
 */
#include "frame/screens/swap_room.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frame/FrameState.h"
#include "frame/draw/Backend.h"
#include "frame/easing.h"
#include "frame/screens/transition_kinds.h"
#include "frame/touch/mtPool.h"
#include "runtime/core/Real.h"
#include "runtime/core/World.h"

namespace frame {

namespace {

void set_touch(rt::World& world, bool on) {
  if (auto* pool = world.the<mtPool>()) pool->enable = on ? 1 : 0;
}

void set_auto_present(rt::World& world, bool on) {
  backend(world).set_auto_present(on);
}

}  // namespace

void swap_room::on_create() {
  persistent = true;
  pos = 0;
  snapshot = -1;
}

void swap_room::on_destroy() {
  if (snapshot < 0) return;
  backend(world()).free_surface(snapshot);
  snapshot = -1;
}

void swap_room::on_user(int n) {
  if (n == 0) begin();
  if (n == 1) finish();
}

void swap_room::begin() {
  if (type == kNoTransition) {
    destroy();
    return;
  }
  snapshot = backend(world()).screen_to_surface();
  pos = 0;
  set_touch(world(), false);
  set_auto_present(world(), false);
}

void swap_room::finish() {
  set_auto_present(world(), true);
  set_touch(world(), true);
  destroy();
}

void swap_room::on_gui_draw_end() { step(); }

void swap_room::step() {
  if (rt::real_equal(pos, 1) || pos >= 1) return;
  const auto& s = world().state<FrameState>();
  Backend& platform = backend(world());
  TransitionDraw d;
  d.type = type == kSlide ? kSlide : kCrossFade;
  d.snapshot = snapshot;
  d.w = s.game_width;
  d.h = s.game_height;
  d.pos = pos;
  speed = d.type == kSlide ? 0.03 : 0.1;
  if (d.type == kSlide) {
    d.e = get_pos_easing_anim(2, pos);
    // The blur is 0 at both ends and strongest half way: e 0.5 gives 20.
    d.blur_lvl = std::sin(d.e * std::numbers::pi) * 20;
    if (snapshot >= 0) {
      int width = platform.surface_width(snapshot);
      d.pixel_size = width > 0 ? 1.0 / width : 0;
    }
  }
  platform.draw_transition(d);
  pos = std::min(pos + speed, 1.0);
  // Ten additions of 0.1 end a hair below 1 in doubles, so the end needs a tolerant test.
  if (rt::real_equal(pos, 1)) user_event(1);
}

}  // namespace frame
