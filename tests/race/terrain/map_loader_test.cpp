// The loader on small maps written for each case: what it makes of the records.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "race/map/MapWriter.h"
#include "race/terrain/MapObjectTypes.h"
#include "race/terrain/invisible_wall.h"
#include "race/terrain/map_spawn.h"
#include "race/terrain/race_spr.h"
#include "race/terrain/terrain_obj.h"
#include "runtime/physics/Physics.h"
#include "runtime/storage/Files.h"
#include "support/GameHarness.h"

namespace race::test {
namespace {

using nlohmann::json;

json pos(double x, double y) { return {{"_x", x}, {"_y", y}}; }

// Records the order in which placed objects were made.
struct Marker : map_object {
  // The loader makes the markers itself, so they reach the running test's list through this
  // pointer. The fixture must aim it at its own list before a map is loaded, because
  // init_from_record follows it unchecked.
  static std::vector<std::string>* made;
  bool init_from_record() override {
    made->push_back(data.value("tag", ""));
    return true;
  }
};
std::vector<std::string>* Marker::made = nullptr;

// Each test builds a map as JSON with the helpers below. Then load writes it to a file and runs
// the loader on that, so the records pass through the file format before anything is spawned.
class MapLoader : public ::testing::Test {
 protected:
  MapLoader() {
    rt::RoomDef room;
    room.id = 1;
    room.physics = true;
    world().add_room(room);
    world().start_in(1);
    Marker::made = &made;
    // This name must match the obj_index that marker() writes, or those records would count as
    // unknown objects and make no Marker.
    world().state<MapObjectTypes>().by_name["obj_sp_marker"] = map_object_factory<Marker>();
  }
  rt::World& world() { return game.world(); }
  const std::filesystem::path& data() { return game.data().dir.path(); }

  json ground(double x, double y, json extra = json::object()) {
    // The points are x, y pairs in one flat list: (0, 300), (0, 0), (200, 0), (200, 300). The
    // second point therefore lies on the ground's own position.
    json g = {{"local_pos", pos(x, y)}, {"world_pos", pos(x, y)}, {"_depth", 100},
              {"spr_tex_name", "spr_ground_summer"}, {"blend", {255, 255, 255}},
              {"points", {0, 300, 0, 0, 200, 0, 200, 300}}};
    g["vertex"] = writer.add_mesh(race::Mesh{{0, 0}, {1, 0}, {1, 1}});
    g.update(extra);
    return g;
  }
  json road(json points, bool with_closed = false) {
    json r = {{"spr_tex_name", "spr_road_summer"}, {"points", std::move(points)}};
    if (with_closed) r["closed"] = 1;
    r["vertex"] = writer.add_mesh(race::Mesh{{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    return r;
  }
  json marker(const std::string& tag, double x, double y, json extra = json::object()) {
    json m = {{"obj_index", "obj_sp_marker"}, {"tag", tag}, {"local_pos", pos(x, y)}, {"world_pos", pos(x, y)},
              {"_depth", 0}};
    m.update(extra);
    return m;
  }
  json finish() { return {{"obj_index", "obj_sp_finish"}, {"local_pos", pos(900, 0)}, {"world_pos", pos(900, 0)}, {"_depth", 0}}; }

  // Gives back the x of the invisible wall, or nothing when the loader refuses the map. The
  // fixture's writer must do the writing, since ground() and road() added their meshes to it.
  std::optional<double> load(json root) {
    writer.write(data() / "maps/test.txt", root);
    return map_spawn_from_buffer_file(world(), "maps/test");
  }

  static support::GameOptions physics_only() {
    support::GameOptions o;
    o.physics = true;
    o.game = false;
    return o;
  }
  support::GameHarness game{physics_only()};
  MapWriter writer;
  std::vector<std::string> made;
};

// All cases share one map, one ground each, and the pieces are matched to the cases by index, so
// both must keep the same order.
TEST_F(MapLoader, CollisionFollowsTheFlagsOfEachGround) {
  struct Case {
    const char* what;
    json flags;
    json roads;
    std::size_t shapes;
  };
  const json open_road = json::array({road({{0, 0}, {200, 0}})});
  // Without phy_act the other flags do nothing. With it, phy_triangles gives one shape from the
  // outline, and phy_roads gives one for each road: two roads make 2, an empty list makes 0.
  const Case cases[] = {
      {"no collision flag", {{"phy_act", 1}}, open_road, 0},
      {"outline", {{"phy_act", 1}, {"phy_triangles", 1}}, open_road, 1},
      {"roads", {{"phy_act", 1}, {"phy_roads", 1}}, json::array({road({{0, 0}, {100, 0}}), road({{0, 5}, {90, 9}})}), 2},
      {"roads, no roads", {{"phy_act", 1}, {"phy_roads", 1}}, json::array(), 0},
      {"outline flag without points falls back to roads", {{"phy_act", 1}, {"phy_triangles", 1}, {"phy_roads", 1}},
       open_road, 1},
      {"flags without phy_act", {{"phy_roads", 1}}, open_road, 0},
  };
  json root = {{"world_pos", pos(3, 3)}, {"grounds", json::array()}};
  for (const Case& c : cases) {
    json g = ground(0, 0, c.flags);
    g["_roads"] = c.roads;
    // The case is picked out by its label, so rewording the label would leave the outline in. The
    // count would still be 1, but from the outline, and the fall-back to roads would go untested.
    if (std::string(c.what).find("without points") != std::string::npos) g.erase("points");
    root["grounds"].push_back(g);
  }
  // The first ground keeps its outline for the wall.
  root["grounds"][0]["points"] = {0, 300, 0, 0, 200, 0, 200, 300};
  root["objects"] = json::array({finish()});
  ASSERT_TRUE(load(root));
  auto pieces = world().all<terrain_obj>();
  ASSERT_EQ(pieces.size(), std::size(cases));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->fixtures.size(), cases[i].shapes) << cases[i].what;
    EXPECT_EQ(pieces[i]->inited, 1);
  }
  // Road collision writes the default "closed" back into the records it built.
  EXPECT_EQ(pieces[2]->data["_roads"][0]["closed"], 0);
  // This ground has no collision flag, so its road was not built and its record stays as written.
  EXPECT_FALSE(pieces[0]->data["_roads"][0].contains("closed"));
}

// Nested objects follow their parent at once, so inner and inner-inner come before second, and the
// root's own objects come last. The marker inside the box must not appear.
TEST_F(MapLoader, NestedRecordsComeBeforeTheNextGroundAndSkippedOnesBringNothing) {
  // Only the second outline point lies on the ground's position. A wall taken from the first would
  // stand at (-120, 700) instead of (-100, 300).
  json first = ground(-100, 300, {{"points", {-20, 400, 0, 0, 50, 50}}});
  json inner = marker("inner", 10.4, 20.6);
  inner["objects"] = json::array({marker("inner-inner", 1, 1)});
  first["objects"] = json::array({inner});
  json second = ground(500, 0, {{"world_pos", pos(500, 0)}});
  second["objects"] = json::array({marker("second", 0, 0)});
  json box = {{"obj_index", "obj_sp_box"}, {"local_pos", pos(0, 0)}, {"world_pos", pos(0, 0)}, {"_depth", 0}};
  box["objects"] = json::array({marker("inside a box", 0, 0)});
  json unknown = {{"obj_index", "obj_sp_rocket"}, {"local_pos", pos(0, 0)}, {"world_pos", pos(0, 0)}, {"_depth", 0}};
  json root = {{"world_pos", pos(9, 9)},
               {"grounds", json::array({first, second})},
               {"objects", json::array({box, unknown, unknown, marker("top", 0, 0), finish()})}};
  const auto wall = load(root);
  ASSERT_TRUE(wall);
  EXPECT_EQ(made, (std::vector<std::string>{"inner", "inner-inner", "second", "top"}));
  auto markers = world().all<Marker>();
  // Placed at the parent ground's world position plus the rounded local position.
  EXPECT_EQ(markers[0]->x, -100 + 10);
  EXPECT_EQ(markers[0]->y, 300 + 21);
  EXPECT_EQ(markers[0]->data["origin_pos"], pos(-100, 300));
  // A top-level object has no parent ground, so its origin is (0, 0) and not the root's world_pos
  // of (9, 9).
  EXPECT_EQ(markers[3]->data["origin_pos"], pos(0, 0));
  // The wall stands on the first ground's second outline point.
  EXPECT_EQ(*wall, -100);
  auto* w = world().first<invisible_wall>();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->x, -100);
  EXPECT_EQ(w->y, 300);
  int reports = 0;
  for (const auto& l : world().log().history()) reports += l.find("obj_sp_rocket") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(MapLoader, DecorationsTakeTheirTurnScaleAndTintAndStandAtTheirDepth) {
  json spr = {{"global_name", "tree"}, {"path", "sprites/tree.png"}, {"angle", 15}, {"blend", {255, 0, 0}},
              {"scale", 1.5}, {"local_pos", pos(10.4, 20.6)}, {"world_pos", pos(10, 21)}, {"_depth", 150}};
  json root = {{"world_pos", pos(0, 0)}, {"grounds", json::array({ground(0, 0)})},
               {"sprites", json::array({spr})}, {"objects", json::array({finish()})}};
  ASSERT_TRUE(load(root));
  auto* d = world().first<race_spr>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->x, 10);
  EXPECT_EQ(d->y, 21);
  EXPECT_EQ(d->depth, 150);
  EXPECT_EQ(d->image_angle, 15);
  EXPECT_EQ(d->image_xscale, 1.5);
  // The list 255, 0, 0 becomes 0xFF0000 on the instance, with red in the high byte. The record's
  // own blend is rewritten as 255, with red in the low byte.
  EXPECT_EQ(d->image_blend, 0xFF0000u);
  EXPECT_EQ(d->data["blend"], 255);
}

TEST_F(MapLoader, AFileThatIsNoUsableMapSpawnsNothing) {
  rt::write_text_file(data() / "maps/broken.txt", "not a map");
  EXPECT_FALSE(map_spawn_from_buffer_file(world(), "maps/broken.txt"));
  json no_finish = {{"world_pos", pos(0, 0)}, {"grounds", json::array({ground(0, 0)})}};
  EXPECT_FALSE(load(no_finish));
  EXPECT_FALSE(map_spawn_from_buffer_file(world(), "maps/nothing"));
  // The map without a finish does have a ground, so a count of zero shows that a refused map
  // leaves no terrain behind either.
  EXPECT_EQ(world().count<rt::Instance>(), 0);
}

}  // namespace
}  // namespace race::test
