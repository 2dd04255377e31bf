#pragma once
// A physics room for race cars: real car records from the build's data folder, ground made
// of chains and boxes, the spawn values set as the level controller sets them.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frame/FrameState.h"
#include "race/RaceState.h"
#include "race/car/car_ground.h"
#include "race/car/enemy_car.h"
#include "race/car/player_car.h"
#include "runtime/harness/Harness.h"
#include "support/GameHarness.h"
#include "runtime/particles/Particles.h"
#include "runtime/physics/Physics.h"
#include "runtime/storage/Files.h"

namespace race::test {

struct Ground : rt::Instance, car_ground {};

inline nlohmann::json car_record(int i) {
  auto text = rt::read_text_file(std::filesystem::path(HILLHOP_BUILD_DATA_DIR) / "cars" / (std::to_string(i) + ".json"));
  return nlohmann::json::parse(rt::split_lines(text.value()).lines.at(0));
}

struct CarWorldOptions {
  bool graphics = false;  // the real renderer, and with it the particles
  bool audio = false;     // the loopback output instead of silence
  bool game = false;      // the game's links, so that pictures load as in the race
};

class CarWorld {
 public:
  static constexpr int kFps = 60;
  static constexpr int kRoom = 90;  // a room of the test's own

  static support::GameOptions options(const CarWorldOptions& o) {
    support::GameOptions g;
    g.built_data = true;
    g.graphics = o.graphics;
    g.physics = true;
    g.audio = o.audio;
    g.game = o.game;
    return g;
  }

  explicit CarWorld(CarWorldOptions o = {})
      : game(options(o)), harness(game.h()) {
    rt::RoomDef room;
    room.id = kRoom;
    room.physics = true;
    room.speed = kFps;
    world().add_room(room);
    world().start_in(kRoom);
    world().log().set_echo(false);
    if (auto* particles = rt::Particles::of(world())) {
      race().ps = particles->create_system(-50);
      race().pt_dust_clouds = particles->create_type();
      particles->type(race().pt_dust_clouds).life = rt::Span(10, 20);  // as the race sets it
    }
  }

  rt::World& world() { return harness.world(); }
  RaceState& race() { return world().state<RaceState>(); }
  frame::FrameState& frame_state() { return world().state<frame::FrameState>(); }
  void step(int frames = 1) { harness.step(frames); }

  // A static chain through the points, solid from above.
  Ground& chain(const std::vector<std::pair<double, double>>& points, double friction = 0.2) {
    Ground& g = world().create<Ground>(0, 0);
    rt::FixtureDef def;
    def.set_chain(false);
    for (auto [px, py] : points) EXPECT_TRUE(def.add_point(px, py)) << def.error();
    def.density = 0;
    def.friction = friction;
    def.group = 1;
    rt::bind_fixture(g, def);
    return g;
  }
  Ground& flat(double y = 400) { return chain({{-2000, y}, {40000, y}}); }
  Ground& box(double cx, double cy, double half_w, double half_h) {
    Ground& g = world().create<Ground>(cx, cy);
    rt::FixtureDef def;
    def.set_box(half_w, half_h);
    def.density = 0;
    def.group = 1;
    rt::bind_fixture(g, def);
    return g;
  }

  // Spawns car `index` as the level controller does: the player (driver 0) or an opponent.
  race_car& spawn(int index, int driver, double at_x = 512, double at_y = 240) {
    race().car_index = index;
    race().car_data_struct = car_record(index);
    race().driver_ind = driver;
    race_car* car = nullptr;
    if (driver == 0) {
      car = &world().create<player_car>(at_x, at_y, -50);
      frame_state().player_car_id = car->id();
      race().enemy_torque = car->motor_torque * 0.85;
    } else {
      car = &world().create<enemy_car>(at_x, at_y, -48);
      car->AI = true;
    }
    race().car_index = 0;
    race().car_data_struct = 0;
    race().driver_ind = 0;
    return *car;
  }

  // Steps until the car has settled on its wheels.
  void settle(race_car& car, int frames = 90) {
    step(frames);
    ASSERT_TRUE(car.grounded);
  }

  support::GameHarness game;
  rt::Harness& harness;
};

}  // namespace race::test
