/*
 * Runs a hand through a chain of timers: the press timer fades it in and shrinks it, the pressed
 * timer acts, and the release timer grows it back, fades it out and destroys it. A click goes on
 * to the release by itself, while a "drug" hand with an end point first travels a path, and the
 * end of that path arms the release. The dragged object gets the same path, and other objects hear
 * of the stages through user events.
 */
#include "race/hint/hnd.h"

#include <cmath>

#include "frame/draw/draw.h"
#include "frame/touch/mtObj.h"
#include "race/hud/pedal.h"
#include "runtime/core/World.h"
#include "runtime/motion/PathFollower.h"

namespace race {

namespace {

constexpr double kStep = 0.05;
constexpr double kPressedSize = 0.9;
// Two steps of 0.05 must land on 0.9 and 1 exactly despite rounding.
constexpr double kTolerance = 1e-6;
constexpr double kDragSpeed = 15;

// Changes the size of a scale, keeping its sign so a mirrored hand stays mirrored.
double resized(double scale, double size) { return scale < 0 ? -size : size; }

}  // namespace

void hnd::on_create() {
  sprite_index = frame::sprite_named(world(), "spr_hint_hand");
  image_speed = 0;
  timers[kPressTimer] = 1;
}

void hnd::on_destroy() {
  // Re-arms the hint cycle; whoever destroys a hand early stops that timer right after.
  world().each<pedal>([](pedal& p) { p.arm_hint(); });
  // A hand destroyed in mid-drag must not leave the object travelling on alone.
  release_drug_obj();
}

void hnd::on_timer(int timer) {
  if (timer == kPressTimer) press_step();
  if (timer == kPressedTimer) pressed();
  if (timer == kReleaseTimer) release_step();
}

void hnd::press_step() {
  // Each call makes one small change and re-arms its timer, so the shrinking waits until the hand
  // is fully opaque.
  if (image_alpha < 1 - kTolerance) {
    image_alpha = std::min(1.0, image_alpha + 0.1);
    timers[kPressTimer] = 1;
    return;
  }
  const double size = std::abs(image_xscale);
  if (size > kPressedSize + kTolerance) {
    frame_ = 1;
    const double next = std::max(kPressedSize, size - kStep);
    // The height changes by the same amount as the width, so a difference between the two scales
    // is kept. From 1 the width goes to 0.95, then 0.9, and the third call arms the pressed timer.
    const double next_y = std::abs(image_yscale) - (size - next);
    image_xscale = resized(image_xscale, next < kPressedSize + kTolerance ? kPressedSize : next);
    image_yscale = resized(image_yscale, next_y);
    timers[kPressTimer] = 1;
    return;
  }
  timers[kPressedTimer] = 1;
}

void hnd::pressed() {
  if (type == "drug") {
    user_event(1);
    return;
  }
  // The hand stays pressed for 10 ticks before it starts to grow back.
  timers[kReleaseTimer] = 10;
  tell(callback_obj, click_ev);
}

void hnd::release_step() {
  const double size = std::abs(image_xscale);
  if (size < 1 - kTolerance) {
    frame_ = 0;
    double next = size + kStep;
    const double next_y = std::abs(image_yscale) + (std::min(next, 1.0) - size);
    // True only on the step that arrives at full size, so callback_ev is sent once, before the
    // fade-out; later calls skip this branch.
    const bool reached = next > 1 - kTolerance;
    if (reached) next = 1;
    image_xscale = resized(image_xscale, next);
    image_yscale = resized(image_yscale, next_y);
    if (reached) tell(callback_obj, callback_ev);
    timers[kReleaseTimer] = 1;
    return;
  }
  if (image_alpha > kTolerance) {
    image_alpha = std::max(0.0, image_alpha - 0.1);
    timers[kReleaseTimer] = 1;
    return;
  }
  destroy();
}

void hnd::tell(rt::InstanceId who, int ev) {
  // The default kNoEvent is meant to end here; an object that is gone is passed over as well.
  if (ev < 0 || ev >= rt::kUserEventCount) return;
  if (auto* obj = world().find(who)) obj->user_event(ev);
}

void hnd::on_user(int n) {
  if (n == 0) cancel_drag();
  if (n == 1) start_drag();
}

void hnd::start_drag() {
  if (on_path_) return;
  // Without a target there is nothing to travel, so the hand just rests for 15 ticks and lets go.
  if (!has_end_point) {
    timers[kReleaseTimer] = 15;
    return;
  }
  rt::Path path;
  path.add_point(x, y, 50);
  path.add_point(x + 1, y, 50);
  if (has_two_point) {
    path.add_point(two_point[0], two_point[1], 70);
    // A point halfway along the last leg carries the highest speed: from (100, 0) to (200, 100) it
    // is (150, 50).
    path.add_point((two_point[0] + end_point[0]) / 2, (two_point[1] + end_point[1]) / 2, 100);
  } else {
    path.add_point((x + end_point[0]) / 2, (y + end_point[1]) / 2, 100);
  }
  path.add_point(end_point[0], end_point[1], 40);
  if (auto* obj = world().find(drug_obj)) {
    // The object's path is started first, because the hand's own start below moves the path away.
    rt::path_start(*obj, path, kDragSpeed, rt::PathEnd::stop, false);
    tell(drug_obj, start_path_ev);
  }
  rt::path_start(*this, std::move(path), kDragSpeed, rt::PathEnd::stop, true);
  on_path_ = true;
}

void hnd::on_step() {
  const auto* follower = rt::path_follower(*this);
  if (!on_path_ || !follower || !change_drug_depth) return;
  const double t = follower->position();
  // The object's depth is tied to the hand's only in the middle of the way, not near either end.
  if (t < 0.1 || t > 0.9) return;
  if (auto* obj = world().find(drug_obj)) obj->depth = depth + 1;
}

void hnd::on_path_end() {
  if (!on_path_) return;
  // Clearing the flag first makes a repeated call return at once and lets a new drag start.
  on_path_ = false;
  rt::path_end(*this);
  release_drug_obj();
  if (auto* obj = dynamic_cast<frame::mtObj*>(world().find(drug_obj))) {
    // The object's path has ended by now, and a press followed by a release acts as the tap; only
    // touch objects receive it.
    obj->touch_down();
    obj->touch_up_any();
  }
  timers[kReleaseTimer] = 1;
}

void hnd::cancel_drag() {
  const bool on_end = has_end_point && (x == end_point[0] || y == end_point[1]);
  release_drug_obj();
  if (!on_end) destroy();
}

void hnd::release_drug_obj() {
  if (auto* obj = world().find(drug_obj)) rt::path_end(*obj);
}

void hnd::on_gui_draw() {
  frame::draw_sprite_ext(world(), sprite_index, frame_, x, y, image_xscale, image_yscale, image_angle, image_blend,
                         image_alpha);
}

}  // namespace race
