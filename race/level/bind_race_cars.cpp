/*
 * Connects the level code to the concrete car classes by filling the CarLinks table with small
 * lambdas, so that callers handle cars as plain instances. The lambdas cast back to race_car and
 * read or set one field, or drive the car's sounds.
 */
#include "race/level/bind_race_cars.h"

#include "frame/sound/sound.h"
#include "race/car/enemy_car.h"
#include "race/car/player_car.h"
#include "race/level/CarLinks.h"
#include "runtime/core/World.h"

namespace race {

namespace {

constexpr int kEngineLoopSound = 19;

// The cast is unchecked: the instance must be a race_car, either made by one of the makers or
// accepted by is_car.
race_car& car(rt::Instance& i) { return static_cast<race_car&>(i); }
const race_car& car(const rt::Instance& i) { return static_cast<const race_car&>(i); }

template <class T>
CarLinks::Make maker() {
  return [](rt::World& w, double x, double y, double depth) -> rt::Instance& { return w.create<T>(x, y, depth); };
}

}  // namespace

void bind_race_cars(rt::World& world) {
  auto& l = world.state<CarLinks>();
  l.player_car = maker<player_car>();
  l.enemy_car = maker<enemy_car>();
  l.is_car = [](const rt::Instance& i) { return dynamic_cast<const race_car*>(&i) != nullptr; };
  // Setters share one signature that takes a double, so flags arrive as numbers and a value other
  // than 0 means true.
  l.pedal_press = [](rt::Instance& i, double v) { car(i).pedal_press = v != 0; };
  l.move_lock = [](rt::Instance& i, double v) { car(i).move_lock = v != 0; };
  l.AI = [](rt::Instance& i, double v) { car(i).AI = v != 0; };
  l.motor_speed_forward = [](rt::Instance& i, double v) { car(i).motor_speed_forward = v; };
  l.cam_clamp_x = [](rt::Instance& i, double v) { car(i).cam_clamp_x = v; };
  l.get_motor_speed_forward = [](const rt::Instance& i) { return car(i).motor_speed_forward; };
  l.motor_torque = [](const rt::Instance& i) { return car(i).motor_torque; };
  l.start_engine = [](rt::Instance& i) {
    race_car& c = car(i);
    c.audio_emitter.play(kEngineLoopSound, true, 1);
    c.audio_emitter.set_pitch(1);
  };
  l.horn = [](rt::Instance& i) {
    race_car& c = car(i);
    if (!c.horn_snd) return;
    rt::World& w = c.world();
    // Stopping the sound first makes a repeated press start the horn afresh instead of layering a
    // second one over it.
    frame::sound_stop(w, static_cast<int>(c.horn_snd.sound()));
    frame::snd(w, static_cast<int>(c.horn_snd.sound()), 0, 10);
  };
}

}  // namespace race
