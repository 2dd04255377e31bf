/*
 * Halts a running race and opens the pause dialog over it, then sets the race going again once the
 * dialog closes. The pause flag in RaceState tells other code, such as the controller's rain, that
 * time stands still. pause_race and resume_race work as a pair over the same timers, so a change
 * to one usually needs its counterpart in the other. The button handlers close the dialog through
 * frame::ok, while resume_race is linked separately as the step for the closing itself.
 */
#include "race/hud/race_pause.h"

#include "frame/FrameState.h"
#include "frame/buttons/btn_close.h"
#include "frame/dialogs/dialog_actions.h"
#include "frame/dialogs/dlg.h"
#include "frame/draw/image_cache.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/rooms.h"
#include "frame/dialogs/screen_locker.h"
#include "frame/sound/sound.h"
#include "race/RaceState.h"
#include "race/hud/countdown.h"
#include "race/hud/pedal.h"
#include "race/level/sp_finish.h"
#include "race/level/terrain_controller.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

namespace {

constexpr int kButtonPressSound = 8;

void set_physics_paused(rt::World& world, bool paused) {
  if (auto* physics = rt::physics_world(world)) physics->set_paused(paused);
}

void open_pause_dialog(rt::World& world) {
  auto& s = world.state<frame::FrameState>();
  frame::dlg& d = frame::open_dialog(world, "pause");
  d.mt_gui = 1;
  d.sprite_index = frame::loadSprite(world, "UI/dlg/spr_pause_frame.png", "spr_pause_frame");
  d.image_xscale = d.image_yscale = 1;
  d.x = s.game_width / 2;
  d.y = s.game_height / 2;
  if (auto* veil = world.find(d.scr)) veil->x = veil->y = 0;
  if (auto* close = world.find(d.ist)) {
    close->x = d.frame_right() - 22;
    close->y = d.frame_top() + 22;
  }
}

}  // namespace

void pause_race(rt::World& world) {
  auto& race = world.state<RaceState>();
  if (race.pause) return;
  race.pause = true;
  set_physics_paused(world, true);
  world.each<pedal>([](pedal& p) { p.stop_hints(); });
  world.each<countdown>([](countdown& c) { c.timers[countdown::kTickTimer] = -1; });
  world.each<terrain_controller>([](terrain_controller& c) {
    // A negative timer is not running, so there is nothing to park. With 100 frames left, the
    // buffer takes 100 and the timer -1; resume_race puts the 100 back and returns the buffer to
    // -1, its empty value.
    int& finish = c.timers[terrain_controller::kFinishTimer];
    if (finish < 0) return;
    c.alarm_1_buffer = finish;
    finish = -1;
  });
  frame::sound_pause_all(world);
  // Has to follow the general pause, which would otherwise silence the click too.
  frame::sound_resume(world, kButtonPressSound);
  open_pause_dialog(world);
}

void resume_race(rt::World& world) {
  world.state<RaceState>().pause = false;
  set_physics_paused(world, false);
  // After the finish the hints stay off, because sp_finish has already stopped them; a pedal held
  // down needs no hint either.
  const sp_finish* line = world.first<sp_finish>();
  if (line && line->active)
    world.each<pedal>([](pedal& p) {
      if (!p.pressed) p.arm_hint();
    });
  world.each<countdown>([&](countdown& c) { c.timers[countdown::kTickTimer] = world.fps(); });
  world.each<terrain_controller>([](terrain_controller& c) {
    if (c.alarm_1_buffer == -1) return;
    c.timers[terrain_controller::kFinishTimer] = c.alarm_1_buffer;
    c.alarm_1_buffer = -1;
  });
  frame::sound_resume_all(world);
}

void resume_game(rt::World& world) { frame::ok(world); }

void restart_game(rt::World& world) {
  world.restart_room();
  frame::ok(world);
  if (frame::sound_is_paused(world, frame::kBackgroundMusic)) frame::sound_resume(world, frame::kBackgroundMusic);
}

void return_to_menu(rt::World& world) {
  // Stopping everything comes first, or it would also end the menu music started on the next line.
  frame::sound_stop_all(world);
  frame::snd(world, frame::kBackgroundMusic, 1, 1);
  frame::room_goto_ext(world, frame::room::menu, frame::kSlide, true);
  frame::ok(world);
}

}  // namespace race
