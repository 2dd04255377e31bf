#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "frame/FrameState.h"
#include "frame/touch/mtPool.h"
#include "frame/screens/rooms.h"
#include "frame/startup/set_prefs.h"
#include "race/RaceState.h"
#include "race/level/CarLinks.h"
#include "runtime/physics/Physics.h"
#include "support/GameHarness.h"

namespace race::test {

// A car that does what the level asks of a race car and nothing more: it records the fields
// the controls and the countdown set, and has a body so that its mass can be matched.
struct StandInCar : rt::Instance {
  int pedal_press = 0, move_lock = 1, AI = 0, jumps = 0, horns = 0, engines = 0;
  double motor_speed_forward = 0, motor_torque = 0, cam_clamp_x = -1;
  int car_index = -1, driver_ind = -1;
  void on_create() override {
    const auto& s = world().state<RaceState>();
    car_index = s.car_index;
    driver_ind = s.driver_ind;
    motor_speed_forward = 10 + car_index;
    motor_torque = s.driver_ind == 0 ? 400 + car_index : s.enemy_torque;
    rt::FixtureDef box;
    box.set_box(60, 20);
    box.density = 0.5 + 0.1 * car_index;
    rt::bind_fixture(*this, box);
  }
  void on_user(int n) override {
    if (n == 0) ++jumps;
  }
};

inline void link_stand_in_cars(rt::World& world) {
  auto& l = world.state<CarLinks>();
  auto make = [](rt::World& w, double x, double y, double d) -> rt::Instance& { return w.create<StandInCar>(x, y, d); };
  l.player_car = make;
  l.enemy_car = make;
  l.is_car = [](const rt::Instance& i) { return dynamic_cast<const StandInCar*>(&i) != nullptr; };
  auto car = [](rt::Instance& i) -> StandInCar& { return dynamic_cast<StandInCar&>(i); };
  l.pedal_press = [car](rt::Instance& i, double v) { car(i).pedal_press = static_cast<int>(v); };
  l.move_lock = [car](rt::Instance& i, double v) { car(i).move_lock = static_cast<int>(v); };
  l.AI = [car](rt::Instance& i, double v) { car(i).AI = static_cast<int>(v); };
  l.motor_speed_forward = [car](rt::Instance& i, double v) { car(i).motor_speed_forward = v; };
  l.cam_clamp_x = [car](rt::Instance& i, double v) { car(i).cam_clamp_x = v; };
  l.get_motor_speed_forward = [](const rt::Instance& i) {
    return dynamic_cast<const StandInCar&>(i).motor_speed_forward;
  };
  l.motor_torque = [](const rt::Instance& i) { return dynamic_cast<const StandInCar&>(i).motor_torque; };
  l.start_engine = [car](rt::Instance& i) { ++car(i).engines; };
  l.horn = [car](rt::Instance& i) { ++car(i).horns; };
}

// The game booted on the build's data with physics, past the start-up's bootstrap, into a race
// on the stored map, stepped by hand. Without graphics the fake platform records what the
// race draws and plays; with them the real renderer (and the particles) draw every frame.
class RaceHarness {
 public:
  explicit RaceHarness(bool graphics = false, int os = rt::kOsDesktop, int window_w = 1024, int window_h = 575)
      : game_(options(graphics, os, window_w, window_h)) {
    frame::set_prefs(world());
    // The touch dispatcher the start-up leaves running through every screen.
    world().create<frame::mtPool>(1, 1, -1).persistent = true;
  }

  rt::World& world() { return game_.world(); }
  rt::Harness& h() { return game_.h(); }
  support::FakePlatform& platform() { return game_.platform; }
  frame::FrameState& frame_state() { return world().state<frame::FrameState>(); }
  RaceState& race() { return world().state<RaceState>(); }
  nlohmann::json& progress() { return frame_state().progress_map; }

  void enter_race(int season, int map, int car = 0) {
    progress()["cur_season_ind"] = season;
    progress()["cur_map_ind"] = map;
    progress()["cur_car_ind"] = car;
    progress()["maps_progress"] = {{"season", season}, {"map", map}};
    world().start_in(frame::room::terrain_room);
  }
  StandInCar* player() { return dynamic_cast<StandInCar*>(world().find(frame_state().player_car_id)); }

 private:
  static support::GameOptions options(bool graphics, int os, int window_w, int window_h) {
    support::GameOptions o;
    o.window_width = window_w;
    o.window_height = window_h;
    o.os = os;
    o.built_data = true;
    o.graphics = graphics;
    o.physics = true;
    return o;
  }
  support::GameHarness game_;
};

}  // namespace race::test
