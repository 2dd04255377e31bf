/*
 * Drives the carriage while a button is held. touch_down() takes the controls and sets md,
 * on_step() renews the speed every step, and let_go() undoes it all: md, the other controls, the
 * speed and the looping sound. Each way of ending a hold goes through let_go().
 */
#include "menus/claw/claw_btn_direction.h"

#include <algorithm>

#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "menus/claw/claw_btn_down.h"
#include "menus/claw/claw_sounds.h"
#include "menus/claw/prize_claw_controller.h"
#include "runtime/core/World.h"

namespace menus::claw {

void claw_btn_direction::on_create() {
  mtObj::on_create();
  sprite_index = frame::sprite_named(world(), picture());
  md = 0;
}

void claw_btn_direction::touch_down() {
  auto* controller = world().first<prize_claw_controller>();
  if (!controller || !controller->controls_live()) return;
  switch_other_controls(0);
  md = 1;
  frame::snd(world(), kSndCraneMovement, 1);
}

void claw_btn_direction::on_step() {
  if (md != 1) return;
  auto* controller = world().first<prize_claw_controller>();
  // A touch that ended out of the dispatcher's sight, or a play that has moved on (a win),
  // lets go of the button rather than leave the carriage running.
  if (!controller || !controller->controls_live() || mt_devId_p < 0) {
    let_go();
    return;
  }
  claw_machine& m = controller->machine;
  const double x = m.carriage_x();
  const double room_left = direction() < 0 ? x - m.claw_min_x : m.claw_max_x - x;
  // The speed is at most 2 and never more than the room left: with 1.5 pixels to claw_min_x the
  // left button gives -1.5, and at or past the limit it gives 0.
  m.set_carriage_speed(direction() * std::clamp(room_left, 0.0, 2.0));
}

void claw_btn_direction::touch_up_any() {
  // Without the md test, a button that is not held could switch back on the controls the held one
  // has turned off.
  if (md == 1) let_go();
}

void claw_btn_direction::let_go() {
  md = 0;
  switch_other_controls(1);
  if (auto* controller = world().first<prize_claw_controller>()) controller->machine.set_carriage_speed(0);
  frame::sound_stop(world(), kSndCraneMovement);
}

void claw_btn_direction::switch_other_controls(int enable) {
  world().each<claw_btn_direction>([&](claw_btn_direction& b) {
    if (&b != this) b.mt_enable = enable;
  });
  world().each<claw_btn_down>([&](claw_btn_down& b) { b.mt_enable = enable; });
}

}  // namespace menus::claw
