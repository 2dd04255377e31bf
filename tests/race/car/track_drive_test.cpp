// The real race car on every built track with nothing but the pedal held: every car of the
// game reaches the finish, as the player's car and as an opponent at its spawn values. The
// tracks are built here from their map files (collision chains, the start wall, springboards
// and wrecked parked cars as the player meets them), in the physics the race uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CarWorld.h"
#include "race/car/car_tire.h"
#include "race/map/MapFile.h"
#include "race/map/MapValues.h"
#include "race/map/MapWalk.h"
#include "support/TrackPropShapes.h"

namespace race {
namespace {

using nlohmann::json;
using test::CarWorld;
using test::Ground;
namespace fs = std::filesystem;

constexpr int kMaxSeconds = 150;

// What the player's wheels stand on besides the terrain: solid for them, not ground for the
// car's flags (the props' own contacts come with the props).
struct Prop : rt::Instance {};

class Track {
 public:
  explicit Track(CarWorld& w) : w_(w) {}

  // Builds the track's collision; answers the finish line's x.
  double build(const MapFile& map) {
    double finish = 0;
    wall(map.root()["grounds"][0]);
    walk_map_records(map.root(), [&](const json& rec, RecordKind kind, const json&) {
      const auto at = *map_pos(rec["world_pos"]);
      if (kind == RecordKind::ground && map_flag(rec, "phy_act") && map_flag(rec, "phy_roads")) roads(rec, at.x, at.y);
      if (kind != RecordKind::object) return;
      const std::string name = rec["obj_index"];
      if (name == "obj_sp_finish") finish = at.x;
      if (const auto* shapes = support::solid_prop_shapes(rec)) prop(*shapes, at.x, at.y);
    });
    return finish;
  }
  double wall_x = 0;

 private:
  void wall(const json& first) {
    const auto at = *map_pos(first["world_pos"]);
    wall_x = at.x + first["points"][2].get<double>();
    Ground& wall = w_.world().create<Ground>(wall_x, at.y + first["points"][3].get<double>());
    rt::FixtureDef box;
    box.set_box(5, 1024);
    box.density = 0;
    box.group = 1;
    rt::bind_fixture(wall, box);
  }
  void roads(const json& rec, double x, double y) {
    Ground& g = w_.world().create<Ground>(x, y);
    for (const json& road : rec["_roads"]) {
      rt::FixtureDef chain;
      chain.set_chain(map_flag(road, "closed"));
      for (const json& p : road["points"]) EXPECT_TRUE(chain.add_point(p[0], p[1])) << chain.error();
      chain.density = 0;
      chain.group = 1;
      rt::bind_fixture(g, chain);
    }
  }
  void prop(const std::vector<support::PropPolygon>& shapes, double x, double y) {
    Prop& prop = w_.world().create<Prop>(x, y);
    for (const support::PropPolygon& p : shapes) {
      rt::FixtureDef def;
      def.set_polygon();
      for (auto [px, py] : p) EXPECT_TRUE(def.add_point(px, py)) << def.error();
      def.density = 0;
      def.group = 1;
      EXPECT_NE(rt::bind_fixture(prop, def), rt::kNoFixture);
    }
  }
  CarWorld& w_;
};

class TrackDriveRealCar : public ::testing::TestWithParam<std::string> {};

TEST_P(TrackDriveRealCar, EveryCarReachesTheFinishWithThePedalHeld) {
  const std::string name = GetParam();
  const fs::path file =
      fs::path(HILLHOP_BUILD_DATA_DIR) / "maps" / name.substr(0, name.find('_')) / (name + ".txt");
  std::string times;
  for (int i = 0; i < 14; ++i) {
    auto read = MapFile::read(file);
    ASSERT_TRUE(read) << read.error;
    CarWorld w;
    Track track(w);
    const double finish = track.build(*read.map);
    race_car& car = w.spawn(i, 0);
    car.cam_clamp_x = track.wall_x;
    w.step(2);
    car.move_lock = false;
    car.pedal_press = true;
    int frames = 0;
    const bool arrived = w.harness.step_until([&] { return ++frames, car.body()->x() >= finish; },
                                              kMaxSeconds * CarWorld::kFps);
    EXPECT_TRUE(arrived) << name << ": car " << i << " stopped at x " << car.body()->x() << " of " << finish;
    char line[32];
    std::snprintf(line, sizeof line, " %d:%.0fs", i, frames / double(CarWorld::kFps));
    times += line;
  }
  std::printf("%s%s\n", name.c_str(), times.c_str());
}

// Every car as an opponent of the starter car, at the opponents' spawn values (its torque
// from the player's, at most 0.4 of the player's speed, the player's mass), with the player
// parked far past the finish so that the law keeps it at that full speed: the slowest an
// opponent is ever asked to climb.
TEST_P(TrackDriveRealCar, EveryCarAsAnOpponentReachesTheFinish) {
  const std::string name = GetParam();
  const fs::path file =
      fs::path(HILLHOP_BUILD_DATA_DIR) / "maps" / name.substr(0, name.find('_')) / (name + ".txt");
  std::string times;
  for (int i = 1; i < 14; ++i) {
    auto read = MapFile::read(file);
    ASSERT_TRUE(read) << read.error;
    CarWorld w;
    Track track(w);
    const double finish = track.build(*read.map);
    race_car& player = w.spawn(0, 0, finish + 20000, -5000);
    player.body()->set_active(false);
    race_car& car = w.spawn(i, 1, 150, 240);
    car.motor_speed_forward = std::min(car.motor_speed_forward, 0.4 * player.motor_speed_forward);
    rt::Body& body = *car.body();
    body.set_mass_properties(player.body()->mass(), 0, 0, body.inertia());
    w.step(2);
    car.move_lock = false;
    int frames = 0;
    const bool arrived = w.harness.step_until([&] { return ++frames, body.x() >= finish; },
                                              2 * kMaxSeconds * CarWorld::kFps);
    EXPECT_TRUE(arrived) << name << ": opponent " << i << " stopped at x " << body.x() << " of " << finish
                         << " rot " << body.rotation() << " grounded " << car.grounded << " body on ground " << car.ground_col
                         << " wheel spin " << rt::body_of(*car.whells_objects[0].get())->angular_velocity();
    char line[32];
    std::snprintf(line, sizeof line, " %d:%.0fs", i, frames / double(CarWorld::kFps));
    times += line;
  }
  std::printf("%s as opponents%s\n", name.c_str(), times.c_str());
}

std::vector<std::string> track_names() {
  std::vector<std::string> names;
  for (const char* season : {"summer", "winter", "autumn"})
    for (int n = 0; n < 8; ++n) names.push_back(std::string(season) + "_" + std::to_string(n));
  return names;
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackDriveRealCar, ::testing::ValuesIn(track_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace race
