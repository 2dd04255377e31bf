/*
 * Builds a small level from JSON text, reads the bytes back through the game's map parser, and
 * compares the records and meshes with values computed straight from the geometry functions. A
 * second test damages the same source in one place per case and expects the builder to throw with
 * a message that points at the damage. Both start from a fresh copy of one source, so they depend
 * on its exact numbers and on the order of its entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "race/geometry/EarClipping.h"
#include "race/geometry/GroundMesh.h"
#include "race/geometry/RoadBand.h"
#include "race/map/MapFile.h"
#include "race/map/MapValues.h"
#include "tools/levelgen/LevelBuilder.h"

namespace {

using nlohmann::json;

// The sizes return in the expected meshes: 128 goes to the ground's triangle list and 64 by 20 is
// the road's picture frame, so change them together.
const json kTextures = {{"spr_g", {{"width", 128}, {"height", 128}}},
                        {"spr_r", {{"width", 64}, {"height", 20}}}};

json small_source() {
  return json::parse(R"({
    "grounds": [{"texture": "spr_g", "tint": [200, 100, 50], "depth": 100, "position": [1000, 50],
                 "outline": [0, 500, 0, 0, 300, -40, 600, 0, 600, 500], "collision": "roads",
                 "roads": [{"texture": "spr_r", "points": [[0, 0], [300, -40], [600, 0]]}],
                 "objects": [{"obj_index": "obj_sp_coin", "position": [300.4, -90.6], "depth": -10}]}],
    "decorations": [{"picture": "sprites/decor/tree.png", "position": [200, 10], "depth": 150, "scale": 1.5}],
    "objects": [{"obj_index": "obj_sp_springboard", "position": [1500, -5], "depth": -20, "angle": 0},
                {"obj_index": "obj_sp_finish", "position": [1550, 50], "depth": 0}]
  })");
}

race::MapFile build(const json& source) {
  const levelgen::LevelBuilder builder{levelgen::TextureTable(kTextures)};
  const auto bytes = builder.build(source);
  auto read = race::MapFile::parse(bytes, "built.txt");
  EXPECT_TRUE(read) << read.error;
  return std::move(*read.map);
}

// The level builder's map, read back by the game's reader, holds the source's records with
// absolute positions chained through the parents and the meshes the builders make.
TEST(LevelBuilder, SourceToMapRoundTrip) {
  race::MapFile map = build(small_source());
  const json& g = map.root()["grounds"][0];
  EXPECT_EQ(g["world_pos"], race::pos_json({1000, 50}));
  EXPECT_EQ(g["spr_tex_name"], "spr_g");
  EXPECT_TRUE(race::map_flag(g, "phy_act") && race::map_flag(g, "phy_roads"));
  EXPECT_FALSE(race::map_flag(g, "phy_triangles"));
  const json& coin = g["objects"][0];
  // The source position (300.4, -90.6) is rounded to whole units, giving (300, -91). Adding the
  // ground's (1000, 50) then gives the world position (1300, -41).
  EXPECT_EQ(coin["local_pos"], race::pos_json({300, -91}));
  EXPECT_EQ(coin["world_pos"], race::pos_json({1300, -41}));
  EXPECT_EQ(map.root()["sprites"][0]["global_name"], "decor:sprites/decor/tree.png");
  // The decoration has no tint in the source, so the expected blend is plain white.
  EXPECT_EQ(map.root()["sprites"][0]["blend"], 0xffffff);
  EXPECT_EQ(map.root()["objects"][0]["angle"], 0);

  race::BuilderPiece piece;
  piece.x = 1000;
  piece.y = 50;
  piece.blend = race::make_blend(200, 100, 50);
  std::vector<double> outline = {0, 500, 0, 0, 300, -40, 600, 0, 600, 500}, tris;
  race::tr_point_to_tris(outline, tris);
  EXPECT_EQ(map.mesh(g), race::tr_tris_to_trislist_buffer(piece, tris, 128));
  // Five outline corners are cut into three triangles of three vertices each, hence nine.
  EXPECT_EQ(map.mesh(g).size(), 9u);
  piece.data = {{"origin_pos", race::pos_json({0, 0})},
                {"local_pos", race::pos_json({1000, 50})},
                {"_roads", json::array({{{"points", {{0, 0}, {300, -40}, {600, 0}}}}})}};
  // This call also writes detail_points into piece.data, so it has to run before the next
  // comparison reads them from there.
  EXPECT_EQ(map.mesh(g["_roads"][0]), race::set_road_buff(piece, 0, race::PictureFrame{64, 20}));
  EXPECT_EQ(g["_roads"][0]["detail_points"], piece.data["_roads"][0]["detail_points"]);
  EXPECT_EQ(map.mesh(g)[0].r, 200);
}

TEST(LevelBuilder, SourcesItCannotBuildNameTheEntry) {
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    const char* expected;
  };
  const Case cases[] = {
      {"counterclockwise outline",
       [](json& s) { s["grounds"][0]["outline"] = {0, 500, 600, 500, 600, 0, 300, -40, 0, 0}; },
       "could not be cut"},
      {"unknown texture", [](json& s) { s["grounds"][0]["roads"][0]["texture"] = "spr_none"; },
       "\"spr_none\" is not in the texture table"},
      {"bad collision", [](json& s) { s["grounds"][0]["collision"] = "sometimes"; },
       "level.grounds[0]: \"collision\""},
      {"road of one point",
       [](json& s) {
         s["grounds"][0]["roads"][0]["points"] = {{0, 0}};
       },
       "level.grounds[0].roads[0]"},
      {"no position", [](json& s) { s["objects"][1].erase("position"); }, "level.objects[1]: \"position\""},
      {"no finish", [](json& s) { s["objects"].erase(1); }, "obj_sp_finish"},
  };
  const levelgen::LevelBuilder builder{levelgen::TextureTable(kTextures)};
  for (const Case& c : cases) {
    json source = small_source();
    // Each case spoils its own copy, so the damage of one case cannot cause the error expected
    // from the next.
    c.spoil(source);
    try {
      builder.build(source);
      // Reached only when build() returns normally, which means the damaged source was accepted.
      ADD_FAILURE() << c.name << " was built";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

}  // namespace
