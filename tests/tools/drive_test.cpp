// Every car drives every built track with the pedal held and nothing else, in the physics the
// race uses: terrain chains along the roads, the springboards and the wrecked parked cars as
// the player meets them, the start wall. The car here is the record's body, wheels, springs
// and motors with the race car's righting and air control; the terrain keeps the physics
// layer's default friction, the least grip a track may have.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "race/map/MapFile.h"
#include "race/map/MapValues.h"
#include "race/map/MapWalk.h"
#include "runtime/physics/Physics.h"
#include "runtime/storage/Files.h"
#include "support/GameHarness.h"
#include "support/TrackPropShapes.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kFps = 60;
// At 60 steps a second this allows each car 9000 steps per track.
constexpr int kMaxSeconds = 150;

// Marks what can be driven on or hit: the wall, the roads and the props. Car and Wheel recognise
// it by type, so they answer false for contacts with each other.
struct Ground : rt::Instance {};

struct Wheel : rt::Instance {
  bool grounded = false;
  bool handles_contact_with(const rt::Instance& other) const override {
    return dynamic_cast<const Ground*>(&other);
  }
  // Contacts raise the flag again. Without this reset a single touch would count as grounded for
  // the rest of the drive, and the car would lose its air control.
  void on_begin_step() override { grounded = false; }
  void on_contact(rt::Instance&) override { grounded = true; }
};

// The three vectors run in parallel, one entry per wheel in the record's order, and on_step relies
// on that when it pairs joints[i] with driven[i].
struct Car : rt::Instance {
  std::vector<Wheel*> wheels;
  std::vector<rt::Joint> joints;
  std::vector<bool> driven;
  double speed = 0, air = 0;
  bool handles_contact_with(const rt::Instance& other) const override {
    return dynamic_cast<const Ground*>(&other);
  }
  void on_step() override {
    rt::Body& body = *rt::body_of(*this);
    bool grounded = false;
    for (Wheel* w : wheels) grounded |= w->grounded;
    // One touching wheel is enough to hold back the air torque; it acts only while all wheels are
    // off the ground.
    if (!grounded) body.apply_torque(-air);
    for (std::size_t i = 0; i < joints.size(); ++i) {
      joints[i].enable_motor(true);
      if (driven[i]) joints[i].set_motor_speed(speed);
    }
    // Righting pull, in the air and on the ground alike: the further the body is turned from 0,
    // the harder it is turned back. At rotation 10 and angular velocity 1, the new velocity is 1 -
    // 10 * 0.3 = -2.
    body.set_angular_velocity(body.angular_velocity() - body.rotation() * 0.3);
  }
};

// The value at the record's own level: base 10, level 2 and level_step 5 give 20.
double stat(const json& s) {
  return s["base"].get<double>() + s["level"].get<double>() * s["level_step"].get<double>();
}

json car_record(int i) {
  auto text = rt::read_text_file(fs::path(HILLHOP_BUILD_DATA_DIR) / "cars" / (std::to_string(i) + ".json"));
  return json::parse(rt::split_lines(text.value()).lines.at(0));
}

// Builds one convex piece of a prop. A refused point fails the test with the fixture's own error
// text, but the remaining points are still tried.
rt::FixtureDef polygon(const std::vector<std::pair<double, double>>& points, int group, double friction) {
  rt::FixtureDef def;
  def.set_polygon();
  for (auto [x, y] : points) EXPECT_TRUE(def.add_point(x, y)) << def.error();
  def.density = 0;
  def.friction = friction;
  def.restitution = 0.1;
  def.group = group;
  return def;
}

// One instance per track name. The constructor body can already use world() because the member
// game, declared further down, is built before the body runs.
class TrackDrive : public ::testing::TestWithParam<std::string> {
 protected:
  TrackDrive() {
    rt::RoomDef room;
    room.id = 1;
    room.physics = true;
    // The room must run at kFps, since both the time limit and the printed seconds are worked out
    // from it.
    room.speed = kFps;
    world().add_room(room);
    world().start_in(1);
    world().log().set_echo(false);
  }
  rt::World& world() { return game.world(); }

  // Builds the track's collision; answers the finish line's x.
  double build_track(const race::MapFile& map) {
    double finish = 0;
    // The wall stands where the game's loader stands it.
    const auto wall_at = race::left_wall_position(map.root());
    EXPECT_TRUE(wall_at);
    Ground& wall = world().create<Ground>(wall_at->x, wall_at->y);
    rt::FixtureDef box;
    box.set_box(5, 1024);
    box.density = 0;
    box.group = 1;
    rt::bind_fixture(wall, box);
    race::walk_map_records(map.root(), [&](const json& rec, race::RecordKind kind, const json&) {
      const auto at = *race::map_pos(rec["world_pos"]);
      // A ground record becomes solid only when both flags are set; otherwise its roads get no
      // collision at all.
      if (kind == race::RecordKind::ground && race::map_flag(rec, "phy_act") &&
          race::map_flag(rec, "phy_roads")) {
        Ground& g = world().create<Ground>(at.x, at.y);
        // Every road is a chain of its own, bound to the one Ground that stands at the record's
        // position.
        for (const json& road : rec["_roads"]) {
          rt::FixtureDef chain;
          chain.set_chain(race::map_flag(road, "closed"));
          for (const json& p : road["points"]) EXPECT_TRUE(chain.add_point(p[0], p[1])) << chain.error();
          chain.density = 0;
          chain.group = 1;
          rt::bind_fixture(g, chain);
        }
      }
      if (kind != race::RecordKind::object) return;
      const std::string name = rec["obj_index"];
      if (name == "obj_sp_finish") finish = at.x;
      const auto* shapes = support::solid_prop_shapes(rec);
      if (!shapes) return;
      Ground& prop = world().create<Ground>(at.x, at.y);
      // A prop's outline need not be convex, so it comes as several convex polygons on one
      // instance: the forward springboard binds six fixtures.
      for (const support::PropPolygon& p : *shapes)
        EXPECT_NE(rt::bind_fixture(prop, polygon(p, 1, 0.2)), rt::kNoFixture) << name;
    });
    return finish;
  }

  // Builds the body first, then for each wheel an instance, its fixture and the joint to the body.
  // The joint comes last because it ties together two instances that already have their fixtures.
  Car& spawn_car(const json& rec) {
    Car& car = world().create<Car>(512, 240);
    rt::FixtureDef body;
    body.set_polygon();
    for (const json& p : rec["fixture"]["shape"]) body.add_point(p[0], p[1]);
    const json& f = rec["fixture"];
    body.density = f["density"];
    body.restitution = f["restitution"];
    body.friction = f["_friction"];
    body.linear_damping = f["linear_damping"];
    body.angular_damping = f["angular_damping"];
    body.group = f["collision_group"];
    EXPECT_NE(rt::bind_fixture(car, body), rt::kNoFixture);
    car.speed = stat(rec["motor_speed_forward"]);
    car.air = stat(rec["air_control_force"]);
    for (const json& w : rec["whells"]) {
      // Wheel positions are offsets from the car's spawn point, so 512 and 240 must match the
      // create call above: an offset of (-40, 20) puts the wheel at (472, 260). The joint is
      // anchored at that same point.
      const double wx = 512 + w["pos"][0].get<double>(), wy = 240 + w["pos"][1].get<double>();
      Wheel& wheel = world().create<Wheel>(wx, wy);
      rt::FixtureDef circle;
      circle.set_circle(w["radius"]);
      circle.density = w["density"];
      // Grip is a stat of the whole car, so all its wheels share it, while radius, density and
      // damping come from each wheel's entry.
      circle.friction = stat(rec["whell_frict"]);
      circle.restitution = w["restitution"];
      circle.linear_damping = w["linear_damp"];
      circle.angular_damping = w["angular_damp"];
      circle.group = 1;
      rt::bind_fixture(wheel, circle);
      rt::WheelJointDef jd;
      jd.anchor_x = wx;
      jd.anchor_y = wy;
      jd.motor = true;
      const bool driven = w["active"].get<double>() > 0.5;
      // Car::on_step enables the motor on every joint, so a wheel that is not driven is kept free
      // by a torque limit of 0.
      jd.max_motor_torque = driven ? stat(rec["motor_torque"]) : 0;
      jd.frequency = w["frequency"];
      jd.damping_ratio = w["damping_ratio"];
      car.wheels.push_back(&wheel);
      car.driven.push_back(driven);
      car.joints.push_back(rt::physics_world(world())->create_wheel_joint(car, wheel, jd));
    }
    return car;
  }

  // Runtime and physics only, on the build's data folder. Since the game is not registered, the
  // fixture adds its own room.
  static support::GameOptions physics_only() {
    support::GameOptions o;
    o.built_data = true;
    o.physics = true;
    o.game = false;
    return o;
  }
  // Must stay declared before harness, which is bound to a reference taken from it.
  support::GameHarness game{physics_only()};
  rt::Harness& harness = game.h();
};

TEST_P(TrackDrive, EveryCarReachesTheFinishWithThePedalHeld) {
  // The part before the underscore names the folder: summer_3 is read from
  // maps/summer/summer_3.txt.
  const fs::path file = fs::path(HILLHOP_BUILD_DATA_DIR) / "maps" /
                        GetParam().substr(0, GetParam().find('_')) / (GetParam() + ".txt");
  std::string times;
  for (int i = 0; i < 14; ++i) {
    auto read = race::MapFile::read(file);
    ASSERT_TRUE(read) << read.error;
    // A fresh room per car, so no car meets another's leftovers.
    world().restart_room();
    harness.step();
    const double finish = build_track(*read.map);
    Car& car = spawn_car(car_record(i));
    int frames = 0;
    // The comma expression counts a frame at each check and then returns the comparison, so the
    // count serves as the drive time.
    const bool arrived =
        harness.step_until([&] { return ++frames, rt::body_of(car)->x() >= finish; }, kMaxSeconds * kFps);
    // An expectation, not an assertion, so one stuck car is reported and the rest still drive.
    EXPECT_TRUE(arrived) << GetParam() << ": car " << i << " stopped at x " << rt::body_of(car)->x() << " of "
                         << finish;
    char line[32];
    // Car 3 arriving after 1500 frames adds " 3:25s". A car that never arrives shows the time at
    // which it was given up.
    std::snprintf(line, sizeof line, " %d:%.0fs", i, frames / double(kFps));
    times += line;
  }
  std::printf("%s%s\n", GetParam().c_str(), times.c_str());
}

// Gives 24 names, summer_0 to autumn_7. Each serves both as the map's file name and as the test's
// name suffix, so it has to be unique and keep to letters, digits and underscores.
std::vector<std::string> track_names() {
  std::vector<std::string> names;
  for (const char* season : {"summer", "winter", "autumn"})
    for (int n = 0; n < 8; ++n) names.push_back(std::string(season) + "_" + std::to_string(n));
  return names;
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackDrive, ::testing::ValuesIn(track_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
