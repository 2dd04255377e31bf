/*
 * Lays a mud patch as a box sensor that acts on wheels and, never calling take(), stays on the
 * road to act again.
 */
#include "race/props/sp_mud.h"

#include <cmath>

#include "frame/draw/draw.h"
#include "frame/sound/sound.h"
#include "race/car/player_tire.h"
#include "race/splats/blobs_on_screen.h"
#include "race/props/PropTally.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"

namespace race {

void sp_mud::on_create() {
  inited = 0;
  sprite_index = frame::sprite_named(world(), "spr_mud");
  bind_picture_sensor(false);
  // The angle is not in data yet during creation, so the turn waits for the timer.
  timers[0] = 1;
}

void sp_mud::on_timer(int timer) {
  if (timer == 0) turn_as_recorded();
}


void sp_mud::touched_by_player_wheel(player_tire& wheel) {
  rt::World& w = world();
  splash_screen(w, "dirt_", 2);
  frame::snd(w, kSound);
  ++w.state<PropTally>().mud_steps;
  // The factor compounds: a damping of 0.5 becomes 10, then 200.
  if (rt::Body* body = rt::body_of(wheel)) body->set_angular_damping(body->angular_damping() * kDragFactor);
  // Each contact restarts the wheel's timer; at 60 fps it is set to 42 steps.
  wheel.timers[0] = static_cast<int>(std::lround(w.fps() * kDragSeconds));
}

}  // namespace race
