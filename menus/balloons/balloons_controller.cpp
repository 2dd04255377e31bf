/*
 * Runs the bonus game on two timers. Each kRelease creates one balloon and arms the next until
 * balloons_left is 0; balloons then report their end through balloon_gone(), and the last one arms
 * kEnd. That timer removes the money counter and raises kRoute, which either goes to the menu or
 * creates the two buttons. Touches pop balloons in between, and the room's end saves the progress.
 */
#include "menus/balloons/balloons_controller.h"

#include <vector>

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/stores/stores.h"
#include "menus/balloons/balloon.h"
#include "menus/balloons/balloons_btn_goto_map_choose.h"
#include "menus/balloons/balloons_play_btn.h"
#include "menus/coins/money_counter.h"
#include "menus/common/Geometry.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/particles/Particles.h"

namespace menus {

namespace {

constexpr int kConfettiSprite = 25;

}  // namespace

balloons_controller::~balloons_controller() {
  // The particle system and type are made by hand in make_confetti(), so they are released by hand
  // here. An id of -1 means none was made.
  if (rt::Particles* p = rt::Particles::of(world())) {
    if (pt_balloon_confetti >= 0 && p->type_exists(pt_balloon_confetti)) p->destroy_type(pt_balloon_confetti);
    if (ps >= 0 && p->system_exists(ps)) p->destroy_system(ps);
  }
}

void balloons_controller::on_create() {
  mtObj::on_create();
  rt::World& w = world();
  mt_global = 1;
  double bw = 0;
  sprite_size(w, frame::sprite_named(w, "spr_balloon"), bw, balloon_height);
  balloons_left = kBalloons;
  arm_release();
  money_counter::place(w, w.state<frame::FrameState>().game_width - 150, 70, -3);
  make_confetti();
}

void balloons_controller::make_confetti() {
  rt::Particles* p = rt::Particles::of(world());
  if (!p) return;
  ps = p->create_system(-50);
  pt_balloon_confetti = p->create_type();
  rt::ParticleType& t = p->type(pt_balloon_confetti);
  t.sprite = kConfettiSprite;
  t.random_frame = true;
  t.size = 1;
  t.orientation = {0, 360};
  t.orientation_relative = true;
  t.alpha = {1};
  t.life = 80;
  t.speed = {10, 15};
  t.speed_change = -0.2;
  t.direction = {0, 360};
  t.gravity = 0.5;
  t.gravity_direction = 270;
}

void balloons_controller::arm_release() {
  timers[kRelease] = static_cast<int>(world().fps() * world().random().range(alarm_min, alarm_max));
  // At 60 frames a second a draw of 0.2 to 0.7 gives 12 to 42 frames. The cast cuts fractions off,
  // so a very low rate could give 0; the floor keeps the wait at one frame or more.
  if (timers[kRelease] < 1) timers[kRelease] = 1;
}

void balloons_controller::release() {
  rt::World& w = world();
  const auto& s = w.state<frame::FrameState>();
  double bx = static_cast<double>(w.random().irange(static_cast<long long>(s.view_x + 100),
                                                    static_cast<long long>(s.view_x_2 - 100)));
  // Starts a full balloon height below the view's bottom edge, so it rises into sight.
  w.create<balloon>(bx, s.view_y_2 + balloon_height, 0);
  balloons_left -= 1;
  if (balloons_left > 0) arm_release();
}

void balloons_controller::on_timer(int timer) {
  if (timer == kRelease) return release();
  if (timer != kEnd) return;
  world().each<money_counter>([](money_counter& c) { c.destroy(); });
  user_event(kRoute);
}

void balloons_controller::balloon_gone() {
  // Both tests are needed: the sky can be empty between two releases while balloons_left is still,
  // say, 10.
  if (balloons_left == 0 && world().count<balloon>() == 0) timers[kEnd] = world().fps() * 2;
}

void balloons_controller::touch_down_any() {
  rt::World& w = world();
  // Hits are gathered first because popping destroys the balloon, which would change the set while
  // each() walks it.
  std::vector<balloon*> hit;
  w.each<balloon>([&](balloon& b) {
    if (frame::instance_hit(b, mt_mouse_x, mt_mouse_y, false)) hit.push_back(&b);
  });
  rt::Particles* p = rt::Particles::of(w);
  for (balloon* b : hit) {
    // The position is read before the pop, since the balloon is destroyed by it and the confetti
    // still needs the spot.
    double bx = b->x, by = b->y;
    b->user_event(balloon::kPop);
    if (p && ps >= 0) p->burst(ps, pt_balloon_confetti, bx, by, static_cast<int>(w.random().irange(15, 25)));
  }
}

void balloons_controller::on_user(int n) {
  if (n == kRoute) route();
}

void balloons_controller::route() {
  rt::World& w = world();
  auto& s = w.state<frame::FrameState>();
  // end_game is cleared as it is used, so the next bonus game offers the buttons again unless it
  // is set anew.
  if (s.end_game == 1) {
    s.end_game = 0;
    frame::room_goto_ext(w, frame::room::menu, frame::kCrossFade, true);
    return;
  }
  const auto* room = w.current_room();
  double rw = room ? room->width : 1024, rh = room ? room->height : 575;
  w.create<balloons_btn_goto_map_choose>(s.view_x + 64, s.view_y + 64, -1);
  w.create<balloons_play_btn>(rw / 2, rh / 2 - 50, -1);
}

void balloons_controller::on_room_end() {
  // The coins of the popped balloons reach the file here, whichever way the room is left.
  frame::save_progress(world());
}

void balloons_controller::finish_now() {
  balloons_left = 0;
  // Disarms the pending release, which would otherwise add a balloon and take balloons_left below
  // 0.
  timers[kRelease] = -1;
  for (balloon* b : world().all<balloon>()) b->destroy();
  // Must come last: destroying the final balloon has just set this timer to two seconds through
  // balloon_gone().
  timers[kEnd] = 1;
}

void balloons_controller::on_step() {
  rt::World& w = world();
  if (w.state<rt::Launch>().os == rt::kOsDesktop && w.input().key_pressed('F')) finish_now();
}

}  // namespace menus
