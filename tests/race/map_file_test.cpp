/*
 * Checks that a track file comes back from the writer unchanged and that broken files are refused
 * with a useful message. A small valid map is built in memory as a JSON tree plus a vertex blob,
 * turned into bytes by the writer and handed to the parser. Most tests change the tree before the
 * bytes are made, or the bytes afterwards, and look at the map or the error that results. The
 * order matters: the bytes are a snapshot, so a later change to the tree does not reach them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "race/map/MapFile.h"
#include "race/map/MapValues.h"
#include "race/map/MapWriter.h"
#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"

namespace {

using nlohmann::json;
using race::MapFile;
using race::MapVertex;
using race::MapWriter;

// The form in which the map's records hold a position: an object with _x and _y, not a pair.
json pos(double x, double y) { return {{"_x", x}, {"_y", y}}; }

// A small but complete map: one colliding ground with a road, a nested coin, a decoration and
// a finish line; its two meshes are in the writer's blob.
struct SmallMap {
  // Holds the blob that the "vertex" ranges in root point into, so the two belong together: a test
  // may spoil root while the blob keeps its 140 bytes.
  MapWriter writer;
  json root;
  // Three vertices of 20 bytes, 60 in the blob.
  race::Mesh ground{
      {0, 0, 10, 20, 30, 255, 0, 0}, {100, 0, 10, 20, 30, 255, 1, 0}, {100, 100, 10, 20, 30, 255, 1, 1}};
  // Four vertices, 80 bytes, which brings the blob to 140.
  race::Mesh road{{0, 0, 1, 2, 3, 255, 0, 0},
                  {0, 40, 1, 2, 3, 255, 0, 1},
                  {100, 0, 1, 2, 3, 255, 0.5f, 0},
                  {100, 40, 1, 2, 3, 255, 0.5f, 1}};

  SmallMap() {
    // The ground's "points" are one flat list of x and y in turn, here four corners, while a
    // road's points are [x, y] pairs.
    json g = {{"local_pos", pos(0, 0)}, {"world_pos", pos(0, 0)},
              {"_depth", 10},           {"spr_tex_name", "spr_ground"},
              {"blend", {10, 20, 30}},  {"points", {0, 100, 0, 0, 100, 0, 100, 100}},
              {"phy_act", 1},           {"phy_roads", true}};
    // Adds the mesh to the blob and keeps its range in the record: first the size in bytes, then
    // the offset.
    g["vertex"] = writer.add_mesh(ground);
    // Two points are enough for an open road to collide along; a closed one needs three, which a
    // case further down relies on.
    json r = {{"spr_tex_name", "spr_road"}, {"points", {{0, 0}, {100, 0}}}};
    r["vertex"] = writer.add_mesh(road);
    // json::array is spelled out because braces around a single record can be read as a copy of
    // that record instead of a list of one.
    g["_roads"] = json::array({r});
    g["objects"] = json::array({{{"obj_index", "obj_sp_coin"},
                                 {"local_pos", pos(50, -40)},
                                 {"world_pos", pos(50, -40)},
                                 {"_depth", -5}}});
    root = {{"world_pos", pos(7, 7)}, {"grounds", json::array({g})}};
    root["sprites"] = json::array({{{"global_name", "tree"},
                                    {"path", "sprites/tree.png"},
                                    {"angle", 0},
                                    {"blend", 16777215},
                                    {"scale", 1},
                                    {"local_pos", pos(10.4, 20.6)},
                                    {"world_pos", pos(10.4, 20.6)},
                                    {"_depth", 50}}});
    // A map without a finish is refused, so this record is what keeps the unspoilt map valid.
    root["objects"] = json::array({{{"obj_index", "obj_sp_finish"},
                                    {"local_pos", pos(90, 0)},
                                    {"world_pos", pos(90, 0)},
                                    {"_depth", 0}}});
  }
  // Builds the file afresh from root at each call, so changes made to the tree show up with a
  // matching length in the header.
  std::vector<std::uint8_t> bytes() const { return writer.file_bytes(root); }
};

TEST(MapFile, WrittenMapReadsBackWithTheSameRecordsAndMeshes) {
  SmallMap small;
  auto read = MapFile::parse(small.bytes(), "maps/summer/summer_0.txt");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.map->root(), small.root);
  const json& g = read.map->root()["grounds"][0];
  EXPECT_EQ(read.map->mesh(g), small.ground);
  EXPECT_EQ(read.map->mesh(g["_roads"][0]), small.road);
  // Seven vertices of 20 bytes: nothing is stored between or after the two meshes.
  EXPECT_EQ(read.map->blob().size(), (small.ground.size() + small.road.size()) * 20);

  rt::TempDir dir;
  // Neither maps nor summer exists in the new folder, so the writer has to make them itself.
  const auto file = dir.path() / "maps" / "summer" / "summer_0.txt";
  ASSERT_TRUE(small.writer.write(file, small.root));
  auto from_disk = MapFile::read(file);
  ASSERT_TRUE(from_disk) << from_disk.error;
  EXPECT_EQ(from_disk.map->root(), small.root);
}

TEST(MapFile, HeaderHoldsTheJsonLengthLittleEndianThenZeros) {
  SmallMap small;
  const auto bytes = small.bytes();
  // The text in the file is the compact dump, so its size is the length the header must give.
  const std::uint64_t length = small.root.dump().size();
  // Lowest byte first: a length of 1000, which is 0x3E8, is stored as E8 03 and six zeros.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], (length >> (8 * i)) & 0xff);
  for (int i = 8; i < 64; ++i) EXPECT_EQ(bytes[i], 0);
  // The text starts directly after the 64-byte header.
  EXPECT_EQ(bytes[64], '{');
}

TEST(MapFile, VertexLayoutIsTwentyLittleEndianBytes) {
  std::vector<std::uint8_t> out;
  race::append_vertex(out, MapVertex{1.0f, -2.0f, 1, 2, 3, 4, 0.5f, 0.25f});
  // Two floats, four single bytes, two floats. 1.0 is 0x3F800000 and so ends in 80 3F; -2.0 is
  // 0xC0000000 and ends in C0.
  const std::vector<std::uint8_t> expected = {0, 0, 0x80, 0x3f, 0, 0,    0, 0xc0, 1,    2,
                                              3, 4, 0,    0,    0, 0x3f, 0, 0,    0x80, 0x3e};
  EXPECT_EQ(out, expected);
}

TEST(MapFile, OptionalKeysAndValueForms) {
  SmallMap small;
  // Both lists at the root may be absent, but the finish goes with them. The nested coin is
  // therefore made the finish, which also shows that a finish inside a ground's objects counts.
  small.root.erase("sprites");
  small.root.erase("objects");
  small.root["grounds"][0]["objects"][0]["obj_index"] = "obj_sp_finish";
  // Flags may be written as true or as 1, and one that is absent reads as false.
  small.root["grounds"][0]["phy_act"] = true;
  auto read = MapFile::parse(small.bytes(), "m.txt");
  ASSERT_TRUE(read) << read.error;
  EXPECT_TRUE(race::map_flag(read.map->root()["grounds"][0], "phy_act"));
  EXPECT_FALSE(race::map_flag(read.map->root()["grounds"][0], "phy_triangles"));
  // The first number of the list is the lowest byte, so [255, 0, 0] equals 255. The parentheses
  // matter: json{255} would be a list holding one number.
  EXPECT_EQ(race::blend_number(json{255, 0, 0}), race::blend_number(json(255)));
  // 30 * 65536 + 20 * 256 + 10 = 1971210.
  EXPECT_EQ(*race::blend_number(json{10, 20, 30}), 30u * 65536 + 20 * 256 + 10);
}

// A name outside plain ASCII is left by the quick reader to the library, and loads the same.
TEST(MapFile, NonAsciiTextLoadsThroughTheLibrary) {
  SmallMap small;
  small.root["sprites"][0]["path"] = "sprites/bl\u00fcte.png";
  auto read = MapFile::parse(small.bytes(), "m.txt");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.map->root(), small.root);
  // The mesh is compared too, since its range comes from the tree that the library read.
  EXPECT_EQ(read.map->mesh(read.map->root()["grounds"][0]), small.ground);
}

// A tree handed in whole may nest far deeper than a file may; letting it go must not run out
// of stack.
TEST(MapFile, DeepTreeHandedInIsFreedSafely) {
  json root = json::array();
  json* at = &root;
  // Each round puts one array into the innermost one and moves down into it. An array is added to
  // only once, so the pointer stays good.
  for (int i = 0; i < 100000; ++i) {
    at->push_back(json::array());
    at = &at->back();
  }
  { MapFile map(std::move(root), {}); }
  // Reaching this line is the whole check: the map was destroyed at the end of its own scope.
  SUCCEED();
}

// Every way a file can be broken gives an error naming the file and the fault.
TEST(MapFile, BrokenFilesAreRefusedWithTheirFault) {
  struct Case {
    const char* name;
    // Runs before the file is written, so the JSON stays well formed and only its content is
    // wrong. spoil_bytes works on the finished file, for faults the writer would not produce.
    std::function<void(SmallMap&)> spoil_tree;
    std::function<void(std::vector<std::uint8_t>&)> spoil_bytes;
    // Part of the message only, so that the wording around it may change.
    const char* expected;
  };
  const Case cases[] = {
      {"short file", {}, [](auto& b) { b.resize(10); }, "shorter than the 64-byte header"},
      {"L past the end", {}, [](auto& b) { b[5] = 1; }, "runs past the end of the file"},
      {"L one byte too long",
       {},
       [](auto& b) {
         // Two bytes are enough for this small map's length. The file is cut where the text ends
         // and the header then raised by one: a text of 1000 bytes leaves 1064 in the file and a
         // header that claims 1001.
         std::uint64_t l = b[0] + 256u * b[1];
         b.resize(64 + l);
         ++l;
         b[0] = l & 0xff;
         b[1] = l >> 8;
       },
       "runs past the end"},
      {"bad JSON", {}, [](auto& b) { b[64] = '['; }, "bad JSON"},
      {"deep JSON",
       [](SmallMap& m) {
         json deep = 0;
         for (int i = 0; i < 300; ++i) deep = json::array({deep});
         m.root["x"] = deep;
       },
       {},
       "nests deeper"},
      {"not an object", [](SmallMap& m) { m.root = json::array(); }, {}, "not an object"},
      {"vertex outside blob",
       [](SmallMap& m) {
         // The range starts inside the blob, but 80 bytes from offset 80 end at 160, past the 140
         // there are.
         m.root["grounds"][0]["_roads"][0]["vertex"] = {80, 80};
       },
       {},
       "lies outside the 140-byte vertex blob"},
      {"vertex offset huge",
       [](SmallMap& m) {
         // The largest 64-bit number: adding the size of 20 would wrap round to 19, so a plain sum
         // against the blob's size would let it through.
         m.root["grounds"][0]["vertex"] = {20, 18446744073709551615ull};
       },
       {},
       "lies outside"},
      {"vertex partial",
       [](SmallMap& m) {
         // Inside the blob, but one and a half vertices long.
         m.root["grounds"][0]["vertex"] = {30, 0};
       },
       {},
       "not a whole number of vertices"},
      {"vertex negative",
       [](SmallMap& m) {
         // A multiple of 20, so only the sign is wrong.
         m.root["grounds"][0]["vertex"] = {-20, 0};
       },
       {},
       "whole numbers"},
      {"vertex missing",
       [](SmallMap& m) { m.root["grounds"][0].erase("vertex"); },
       {},
       "grounds[0]: \"vertex\" is missing"},
      {"texture missing",
       [](SmallMap& m) { m.root["grounds"][0].erase("spr_tex_name"); },
       {},
       "\"spr_tex_name\" is missing"},
      {"blend wrong", [](SmallMap& m) { m.root["grounds"][0]["blend"] = "red"; }, {}, "\"blend\""},
      {"root world_pos", [](SmallMap& m) { m.root.erase("world_pos"); }, {}, "root: \"world_pos\""},
      {"nested world_pos",
       [](SmallMap& m) { m.root["grounds"][0]["objects"][0].erase("world_pos"); },
       {},
       "grounds[0].objects[0]: \"world_pos\""},
      {"local_pos not a position",
       [](SmallMap& m) {
         m.root["sprites"][0]["local_pos"] = {1, 2};
       },
       {},
       "sprites[0]: \"local_pos\""},
      {"depth missing",
       [](SmallMap& m) { m.root["objects"][0].erase("_depth"); },
       {},
       "objects[0]: \"_depth\""},
      {"position too far",
       [](SmallMap& m) { m.root["objects"][0]["local_pos"]["_x"] = 1e300; },
       {},
       "finite numbers"},
      {"sprite scale", [](SmallMap& m) { m.root["sprites"][0].erase("scale"); }, {}, "\"scale\""},
      {"object name", [](SmallMap& m) { m.root["objects"][0]["obj_index"] = 5; }, {}, "\"obj_index\""},
      {"springboard angle",
       [](SmallMap& m) {
         // Added after the finish, hence objects[1] in the message. The coin and the finish load
         // without an angle, a springboard does not.
         m.root["objects"].push_back({{"obj_index", "obj_sp_springboard"},
                                      {"local_pos", pos(1, 1)},
                                      {"world_pos", pos(1, 1)},
                                      {"_depth", 0}});
       },
       {},
       "objects[1]: \"angle\""},
      {"no grounds", [](SmallMap& m) { m.root["grounds"] = json::array(); }, {}, "holds no ground"},
      {"first ground one point",
       [](SmallMap& m) {
         m.root["grounds"][0]["points"] = {0, 0};
       },
       {},
       "two points"},
      {"outline odd",
       [](SmallMap& m) {
         m.root["grounds"][0]["points"] = {0, 0, 1};
       },
       {},
       "flat list"},
      {"outline collision too small",
       [](SmallMap& m) {
         // Two points satisfy the rule for the first ground, so it is the collision along the
         // outline, switched on here, that asks for a third.
         auto& g = m.root["grounds"][0];
         g["phy_triangles"] = 1;
         g["points"] = {0, 0, 5, 5};
       },
       {},
       "fewer than 3 points"},
      {"road collision without points",
       [](SmallMap& m) { m.root["grounds"][0]["_roads"][0].erase("points"); },
       {},
       "_roads[0]: the ground collides"},
      {"closed road collision with two points",
       [](SmallMap& m) { m.root["grounds"][0]["_roads"][0]["closed"] = 1; },
       {},
       "_roads[0]: the ground collides along its roads but this closed road has fewer than 3"},
      {"road point shape",
       [](SmallMap& m) {
         // The first point has no y.
         m.root["grounds"][0]["_roads"][0]["points"] = {{0}, {1, 1}};
       },
       {},
       "[x, y]"},
      {"flag kind", [](SmallMap& m) { m.root["grounds"][0]["phy_act"] = "yes"; }, {}, "not a flag"},
      {"no finish",
       [](SmallMap& m) { m.root["objects"][0]["obj_index"] = "obj_sp_coin"; },
       {},
       "obj_sp_finish"},
      {"finish only inside a skipped box",
       [](SmallMap& m) {
         // The finish is still in the file, but inside the box, whose contents do not count.
         m.root["objects"][0] = {{"obj_index", "obj_sp_box"},
                                 {"local_pos", pos(0, 0)},
                                 {"world_pos", pos(0, 0)},
                                 {"_depth", 0},
                                 {"objects", m.root["objects"]}};
       },
       {},
       "obj_sp_finish"},
      {"records too deep",
       [](SmallMap& m) {
         // The finish is wrapped in 40 coins, one inside the other, which goes past the limit of
         // 32 while each record is valid by itself.
         json o = m.root["objects"][0];
         for (int i = 0; i < 40; ++i) {
           json outer = {{"obj_index", "obj_sp_coin"},
                         {"local_pos", pos(0, 0)},
                         {"world_pos", pos(0, 0)},
                         {"_depth", 0}};
           outer["objects"] = json::array({o});
           o = outer;
         }
         m.root["objects"][0] = o;
       },
       {},
       "nest deeper than 32"},
  };
  for (const Case& c : cases) {
    // A new map for each case, so that one fault cannot hide the next.
    SmallMap small;
    if (c.spoil_tree) c.spoil_tree(small);
    auto bytes = small.bytes();
    if (c.spoil_bytes) c.spoil_bytes(bytes);
    auto read = MapFile::parse(bytes, "maps/winter/winter_3.txt");
    EXPECT_FALSE(read) << c.name;
    // rfind from position 0 equals 0 only if the message begins with the file's name.
    EXPECT_EQ(read.error.rfind("maps/winter/winter_3.txt: ", 0), 0u) << c.name << ": " << read.error;
    EXPECT_NE(read.error.find(c.expected), std::string::npos) << c.name << ": " << read.error;
  }
}

TEST(MapFile, MissingFileNamesTheFile) {
  auto read = MapFile::read("/nonexistent/maps/summer/summer_9.txt");
  EXPECT_FALSE(read);
  // The whole message is compared here, path included.
  EXPECT_EQ(read.error, "/nonexistent/maps/summer/summer_9.txt: cannot be read");
}

}  // namespace
