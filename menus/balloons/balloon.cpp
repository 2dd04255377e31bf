/*
 * Moves a balloon up by a random speed each step until it is popped or passes the top of the view.
 * Both ends go through destroy(), so on_destroy() is the single place that tells the controller.
 */
#include "menus/balloons/balloon.h"

#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "frame/view/sprite_geometry.h"
#include "menus/balloons/balloons_controller.h"
#include "menus/coins/coin.h"
#include "menus/common/Progress.h"
#include "runtime/core/World.h"

namespace menus {

namespace {

constexpr int kPopSound = 14;

}  // namespace

void balloon::on_create() {
  rt::World& w = world();
  sprite_index = frame::sprite_named(w, "spr_balloon");
  image_speed = 0;
  auto info = frame::image_info(w, sprite_index);
  int frames = info ? info->frames : 1;
  image_index = static_cast<double>(w.random().irange(0, frames - 1));
  spd = w.random().range(4, 8);
}

void balloon::on_step() {
  y -= spd;
  // Tests the bottom edge, so the picture is wholly above the view before it goes.
  if (frame::image_rect(*this).bottom < world().state<frame::FrameState>().view_y) destroy();
}

void balloon::on_user(int n) {
  if (n != kPop) return;
  rt::World& w = world();
  // Saved with the store when the bonus game's room ends.
  add_money(w, 1);
  w.create<coin>(x, y, -4);
  frame::snd(w, kPopSound);
  destroy();
}

// balloon_gone() counts the balloons from inside this call, so the dying one must no longer be
// counted.
void balloon::on_destroy() {
  if (auto* c = world().first<balloons_controller>()) c->balloon_gone();
}

}  // namespace menus
