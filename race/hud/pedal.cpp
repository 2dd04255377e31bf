/*
 * Holds a pressed flag and reports its changes to the player's car as 1 or 0. Beside it runs a
 * hint cycle: after a rest the timer makes a hand, and that hand's destruction arms the timer
 * again. A press ends the cycle, and a release starts it afresh unless the race is paused.
 */
#include "race/hud/pedal.h"

#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "frame/draw/draw.h"
#include "race/RaceState.h"
#include "race/level/CarLinks.h"
#include "runtime/core/World.h"

namespace race {

namespace {

void set_player_pedal(rt::World& world, int value) {
  auto* car = world.find(world.state<frame::FrameState>().player_car_id);
  const auto& set = world.state<CarLinks>().pedal_press;
  // Without a car or a callback the pedal still moves, but nothing is driven.
  if (car && set) set(*car, value);
}

}  // namespace

void pedal::on_create() {
  mtObj::on_create();
  mt_gui = 1;
  pressed = 0;
  sprite_index = frame::sprite_named(world(), "spr_pedal");
  arm_hint();
}

void pedal::arm_hint() { timers[kHintTimer] = 3 * world().fps(); }

void pedal::on_timer(int timer) {
  if (timer != kHintTimer) return;
  // The hint hand comes with the pedal's tutorial; until it is built nothing is shown.
  const auto& factories = world().state<frame::FrameLinks>().factories;
  auto it = factories.find("hnd");
  if (it == factories.end() || !it->second) return;
  rt::Instance& hand = it->second(world(), x, y - 175, depth - 1);
  // Negating both scales turns the hand by half a circle; its own animation keeps these signs.
  hand.image_xscale = -hand.image_xscale;
  hand.image_yscale = -hand.image_yscale;
  // Ids are kept rather than pointers because a hand destroys itself when it has faded; looking up
  // a stale id then finds nothing.
  hands_.push_back(hand.id());
}

void pedal::on_step() {
  const double target = pressed ? 0.8 : 1.0;
  image_xscale += (target - image_xscale) * 0.3;
  image_yscale = image_xscale;
}

void pedal::on_gui_draw() { frame::draw_self_image(*this); }

void pedal::stop_hints() {
  for (rt::InstanceId id : hands_)
    if (auto* hand = world().find(id)) hand->destroy();
  hands_.clear();
  // This has to follow the loop, since a hand arms the timer again in its on_destroy.
  timers[kHintTimer] = -1;
}

void pedal::touch_down() {
  pressed = 1;
  set_player_pedal(world(), 1);
  stop_hints();
}

void pedal::touch_up_any() {
  // Releases also arrive for touches that did not begin on the pedal, and those must not reach the
  // car.
  if (!pressed) return;
  pressed = 0;
  set_player_pedal(world(), 0);
  if (!world().state<RaceState>().pause) arm_hint();
}

}  // namespace race
