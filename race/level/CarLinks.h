#pragma once
#include <functional>

#include "runtime/core/World.h"

namespace race {

// What the level, the controls and the countdown ask of the race cars. The car family fills
// it in when the race registers (bind_race_cars); a piece left empty does nothing, so the
// level runs while no car is built.
struct CarLinks {
  // Make a car from the spawn values of RaceState; its create handler has run.
  using Make = std::function<rt::Instance&(rt::World&, double x, double y, double depth)>;
  using Set = std::function<void(rt::Instance& car, double value)>;
  using Get = std::function<double(const rt::Instance& car)>;
  using Act = std::function<void(rt::Instance& car)>;

  Make player_car, enemy_car;
  std::function<bool(const rt::Instance&)> is_car;
  Set pedal_press, move_lock, AI, motor_speed_forward, cam_clamp_x;
  Get get_motor_speed_forward, motor_torque;
  Act start_engine;  // the engine loop on the car's emitter, pitch 1
  Act horn;          // the car's horn from its start
};

// Every race car, in instance order.
template <class F>
void each_race_car(rt::World& world, F&& fn) {
  const auto& links = world.state<CarLinks>();
  if (!links.is_car) return;
  world.each<rt::Instance>([&](rt::Instance& i) {
    if (links.is_car(i)) fn(i);
  });
}

}  // namespace race
