/*
 * Copies the touch devices into arrays each begin step, hands on a back press, then walks the
 * mtObj instances to send touch events. An object holds a device while mt_devId_p names it, and
 * gets its release even when the finger has left it. Presses only nominate a candidate during the
 * walk; its touch_down comes afterwards, so the releases sent in the walk come first. While enable
 * is 0 nothing is polled, and the back key goes through on_key_press instead.
 */
#include "frame/touch/mtPool.h"

#include "frame/touch/back_key.h"
#include "frame/touch/mtObj.h"
#include "runtime/core/Keys.h"
#include "runtime/core/Ref.h"
#include "runtime/core/World.h"

namespace frame {

void mtPool::on_create() {
  enable = 1;
  mt_singleMode = 1;
  track_back_key = 0;
}

void mtPool::poll() {
  const auto& in = world().input();
  for (int d = 0; d < kDevices; ++d) {
    const auto& t = in.device(d);
    room_x[d] = t.room_x;
    room_y[d] = t.room_y;
    gui_x[d] = t.gui_x;
    gui_y[d] = t.gui_y;
    pressed[d] = t.pressed;
    released[d] = t.released;
  }
}

void mtPool::on_begin_step() {
  auto& in = world().input();
  if (!enable) {
    in.clear_left_button();
    return;
  }
  poll();
  if (in.back_pressed()) {
    in.clear_key(rt::key::back);
    deliver_back_key(world(), /*tracking_only=*/true);
  }
  dispatch_touches();
  in.clear_left_button();
}

// While the dispatcher is off (a screen transition), the back key is not taken here; it is
// handed to every instance that has a back-key handler, as the key press itself.
void mtPool::on_key_press(int key) {
  if (key == rt::key::back && !enable) deliver_back_key(world(), /*tracking_only=*/false);
}

void mtPool::dispatch_touches() {
  double best_depth = kNoDepth;
  rt::Ref<mtObj> candidate;
  int cand_dev = -1;
  bool cand_gui = false;

  world().each<mtObj>([&](mtObj& o) {
    if (!o.mt_enable || !o.visible) return;
    const bool gui = o.mt_gui == 1;
    // The point must be in the same space as the object's own position: GUI coordinates for mt_gui
    // 1, room coordinates otherwise.
    auto px = [&](int d) { return gui ? gui_x[d] : room_x[d]; };
    auto py = [&](int d) { return gui ? gui_y[d] : room_y[d]; };

    if (o.mt_global == 1) {
      for (int d = 0; d < kDevices && o.alive(); ++d) {
        if (pressed[d]) {
          o.mt_mouse_x = px(d);
          o.mt_mouse_y = py(d);
          o.mt_devId_p = d;
          o.touch_down_any();
        }
        if (o.mt_devId_p == d) {
          o.mt_mouse_x = px(d);
          o.mt_mouse_y = py(d);
        }
        // touch_down_any may have destroyed the object in this same pass, so alive is asked again
        // before the release is sent.
        if (released[d] && o.alive()) {
          o.mt_mouse_x = px(d);
          o.mt_mouse_y = py(d);
          o.mt_devId_r = d;
          o.touch_up_any();
        }
      }
    }

    for (int d = 0; d < kDevices && o.alive(); ++d) {
      const bool holds = o.mt_devId_p == d;
      const bool hit = (holds || pressed[d] || released[d]) && o.hit_test(px(d), py(d));
      if (holds) {
        o.mt_mouse_xprev = o.mt_mouse_x;
        o.mt_mouse_yprev = o.mt_mouse_y;
        o.mt_mouse_x = px(d);
        o.mt_mouse_y = py(d);
        o.mt_over = hit;
      }
      // The lowest depth wins: of objects at 0 and -1 under the finger, the one at -1 is kept. The
      // strict comparison leaves equal depths with the one visited first.
      if (pressed[d] && hit && o.depth < best_depth) {
        best_depth = o.depth;
        candidate = &o;
        cand_dev = d;
        cand_gui = gui;
      }
      if (holds && released[d]) {
        // touch_up_inside comes first and may destroy the object, hence the check before
        // touch_up_any. The hold is cleared only afterwards, so both handlers can still read
        // mt_devId_p.
        if (hit) o.touch_up_inside();
        if (o.alive()) o.touch_up_any();
        o.mt_over = 0;
        o.mt_devId_p = -1;
      }
    }
  });

  // Null when nothing was hit or when a later handler in the walk destroyed the candidate; the
  // press is then dropped, not passed to the object behind.
  if (mtObj* c = candidate.get()) {
    c->mt_devId_p = cand_dev;
    c->mt_mouse_xprev = c->mt_mouse_x;
    c->mt_mouse_yprev = c->mt_mouse_y;
    c->mt_mouse_x = cand_gui ? gui_x[cand_dev] : room_x[cand_dev];
    c->mt_mouse_y = cand_gui ? gui_y[cand_dev] : room_y[cand_dev];
    c->mt_over = 1;
    c->touch_down();
  }
}

}  // namespace frame
