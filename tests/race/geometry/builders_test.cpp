/*
 * Runs the geometry builders on small outlines and roads whose results can be worked out by hand.
 * Point lists are flat x, y pairs with y growing downwards. The first test puts one-call checks in
 * a table and compares them as JSON; the later ones read meshes vertex by vertex, where positions,
 * texture coordinates and colours depend on each other. Several builders also change their input,
 * so sizes and areas are taken before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "race/geometry/EarClipping.h"
#include "race/geometry/GroundMesh.h"
#include "race/geometry/PathHelpers.h"
#include "race/geometry/PathStrips.h"
#include "race/geometry/PolygonTests.h"
#include "race/geometry/RoadBand.h"

namespace {

using nlohmann::json;
using namespace race;

const std::vector<double> kSquare = {0, 0, 100, 0, 100, 100, 0, 100};

// The outline is a copy because tr_point_to_tris removes corners as it cuts. "left" counts what
// remains: the square gives two triangles and stops at 2 corners, while the reversed one yields no
// ear and keeps all 4.
json clip(std::vector<double> outline) {
  std::vector<double> tris;
  tr_point_to_tris(outline, tris);
  return {{"triangles", tris}, {"left", outline.size() / 2}};
}

Path path_of(const std::vector<std::array<double, 2>>& points) {
  Path path;
  path_points_refresh(&path, points);
  return path;
}

// Both offsets are zero, so mesh positions equal the road points unless a test sets its own. The
// "closed" key exists only for a loop.
BuilderPiece road_piece(json points, bool closed = false) {
  BuilderPiece piece;
  piece.data = {{"origin_pos", {{"_x", 0}, {"_y", 0}}}, {"local_pos", {{"_x", 0}, {"_y", 0}}}};
  json road = {{"points", points}};
  if (closed) road["closed"] = 1;
  piece.data["_roads"] = json::array({road});
  return piece;
}

TEST(GeometryBuilders, WorkedExamples) {
  struct Case {
    const char* name;
    std::function<json()> run;
    // Integers here match doubles from the builders, since json compares numbers by value across
    // both kinds.
    json expected;
  };
  const std::vector<double> reversed = {0, 100, 100, 100, 100, 0, 0, 0};
  const Case cases[] = {
      {"square clockwise",
       [] { return clip(kSquare); },
       {{"triangles", {0, 0, 100, 0, 100, 100, 0, 0, 100, 100, 0, 100}}, {"left", 2}}},
      {"square reversed", [&] { return clip(reversed); }, {{"triangles", json::array()}, {"left", 4}}},
      {"two points",
       [] {
         return clip({0, 0, 10, 10});
       },
       {{"triangles", json::array()}, {"left", 2}}},
      {"ray from inside", [] { return ray_cast(50, 50, 1000, 50, kSquare); }, true},
      {"ray from outside", [] { return ray_cast(150, 50, 1000, 50, kSquare); }, false},
      {"near a midpoint",
       [] {
         // The midpoint (50, 0) is 5 away, within the reach of 10. The second number of the result
         // is 1 for a midpoint hit and 0 for a path point.
         return path_find_near_point(path_of({{0, 0}, {100, 0}}), 50, 5, 10);
       },
       {1, 1}},
      {"near a point",
       [] {
         return path_find_near_point(path_of({{0, 0}, {100, 0}}), 99, 0, 2);
       },
       {1, 0}},
      {"near nothing",
       [] {
         return path_find_near_point(path_of({{0, 0}, {100, 0}}), 50, 50, 2);
       },
       {-1, 0}},
      {"right angle at A", [] { return isTriangle(0, 0, 10, 0, 0, 10); }, false},
      {"points in a line", [] { return isTriangle(0, 0, 10, 0, 20, 0); }, true},
      {"segments cross", [] { return segments_intersect(0, 0, 10, 10, 0, 10, 10, 0); }, true},
      {"segments touch at an end", [] { return segments_intersect(0, 0, 10, 0, 10, 0, 10, 10); }, false},
      {"segments overlap in a line", [] { return segments_intersect(0, 0, 10, 0, 5, 0, 15, 0); }, false},
      {"real_less beyond tolerance", [] { return real_less(0, 0.002); }, true},
      {"real_less within tolerance", [] { return real_less(0, 0.0005); }, false},
      {"cross product", [] { return vektor_multi(2, 0, 0, 3); }, 6.0},
      {"straight road detail points",
       [] {
         BuilderPiece piece = road_piece({{0, 0}, {100, 0}, {200, 0}});
         // The returned mesh is ignored here; the call also writes detail_points into the piece, a
         // pair for each road point with the second lying 40, the picture's height, below the
         // first.
         set_road_buff(piece, 0, PictureFrame{64, 40});
         return piece.data["_roads"][0]["detail_points"];
       },
       {{0, 0}, {0, 40}, {100, 0}, {100, 40}, {200, 0}, {200, 40}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

// Shoelace sum, with j wrapping to close the outline. The sign tells the winding: kSquare gives
// 20000 / 2 = +10000, its reverse -10000.
double signed_area(const std::vector<double>& p) {
  double a = 0;
  const std::size_t n = p.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    a += p[2 * i] * p[2 * j + 1] - p[2 * j] * p[2 * i + 1];
  }
  return a / 2;
}

// A terrain-like outline: a bumpy top from left to right, then down and back along a flat base.
TEST(GeometryBuilders, EarClippingCoversABumpyGroundExactly) {
  std::vector<double> outline = {0, 900, 0, 300};
  for (int i = 1; i <= 60; ++i)
    outline.insert(outline.end(), {i * 50.0, 300 - 120 * std::sin(i * 0.37) - 40 * std::cos(i * 1.3)});
  outline.insert(outline.end(), {3000, 900});
  // Area and corner count must be read now, because the clipping shrinks the outline.
  const double area = signed_area(outline);
  const std::size_t corners = outline.size() / 2;
  std::vector<double> tris;
  tr_point_to_tris(outline, tris);
  // A simple polygon of n corners splits into n - 2 triangles of six numbers: 63 corners here, so
  // 61 triangles.
  ASSERT_EQ(tris.size() / 6, corners - 2);
  // Signed areas are summed, so a triangle wound the wrong way would lower the total instead of
  // hiding in it.
  double covered = 0;
  for (std::size_t t = 0; t < tris.size(); t += 6)
    covered += signed_area(std::vector<double>(tris.begin() + t, tris.begin() + t + 6));
  EXPECT_NEAR(covered, area, 1e-6 * std::fabs(area));
}

TEST(GeometryBuilders, GroundMeshTilesInMapCoordinatesWithTheTint) {
  BuilderPiece piece;
  piece.x = 256;
  piece.y = 128;
  piece.blend = 0x30'20'10;  // red 0x10, green 0x20, blue 0x30
  const Mesh mesh = tr_tris_to_trislist_buffer(piece, {0, 0, 256, 0, 256, 256, 1, 2, 3}, 256);
  ASSERT_EQ(mesh.size(), 3u);  // a trailing partial triangle is no triangle
  // Texture coordinates come from map positions, not local ones: x 256 + 256 = 512 gives u 512 /
  // 256 = 2, and y 128 gives v 0.5. Pieces side by side therefore continue the same tiling.
  EXPECT_EQ(mesh[1], (MapVertex{512, 128, 0x10, 0x20, 0x30, 255, 2, 0.5f}));
  EXPECT_EQ(mesh[2], (MapVertex{512, 384, 0x10, 0x20, 0x30, 255, 2, 1.5f}));
}

TEST(GeometryBuilders, RoadBandTurnsWithTheSlopeAndGrowsU) {
  BuilderPiece piece = road_piece({{0, 0}, {100, 0}, {200, -100}});
  piece.data["origin_pos"] = {{"_x", 1000}, {"_y", 0}};
  piece.data["local_pos"] = {{"_x", 0}, {"_y", 500}};
  const PictureFrame picture{200, 40, 0, 0.1, 0.5, 0.9};
  const Mesh mesh = set_road_buff(piece, 0, picture);
  // Four vertices for each of the two segments.
  ASSERT_EQ(mesh.size(), 8u);
  // First segment: inner points straight down, u from 0 to 0.5 * 100 / 200.
  EXPECT_EQ(mesh[0], (MapVertex{1000, 500, 255, 255, 255, 255, 0, 0.1f}));
  EXPECT_EQ(mesh[1], (MapVertex{1000, 540, 255, 255, 255, 255, 0, 0.9f}));
  EXPECT_FLOAT_EQ(mesh[2].u, 0.25f);
  // The joint repeats the shared cross-section; the rising segment's end is turned by 45 degrees.
  EXPECT_EQ(mesh[4], mesh[2]);
  EXPECT_EQ(mesh[5], mesh[3]);
  // The last road point lands at (1200, 400). The segment runs along (1, -1), so the inner point
  // lies 40 along (1, 1) / sqrt(2), about 28.3 on both axes.
  EXPECT_NEAR(mesh[7].x, 1200 + 40 / std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(mesh[7].y, 400 + 40 / std::sqrt(2.0), 1e-3);
}

TEST(GeometryBuilders, StoredDetailPointsShapeAnOpenRoadButNotAClosedOne) {
  BuilderPiece open = road_piece({{0, 0}, {100, 0}});
  // The stored 70 differs from the picture's height of 40, so the check below can tell which one
  // was used.
  open.data["_roads"][0]["detail_points"] = {{0, 0}, {0, 10}, {100, 0}, {100, 70}};
  const Mesh shaped = set_road_buff(open, 0, PictureFrame{64, 40});
  EXPECT_FLOAT_EQ(shaped[3].y, 70);

  BuilderPiece closed = road_piece({{0, 0}, {100, 0}, {100, 100}}, true);
  closed.data["_roads"][0]["detail_points"] = {{5, 5}};
  const Mesh loop = set_road_buff(closed, 0, PictureFrame{64, 10});
  // Three segments, counting the closing one, make 12 vertices. The single stored point is
  // replaced by 8: three corners plus the first repeated, two points each.
  EXPECT_EQ(loop.size(), 12u);
  EXPECT_EQ(closed.data["_roads"][0]["detail_points"].size(), 8u);
  // The first cross-section of a closed road is turned by the closing segment (running up-left).
  EXPECT_NEAR(loop[1].x, 10 / std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(loop[1].y, -10 / std::sqrt(2.0), 1e-4);

  BuilderPiece short_list = road_piece({{0, 0}, {100, 0}, {200, 0}});
  short_list.data["_roads"][0]["detail_points"] = {{0, 0}, {0, 10}};
  // Three road points need six detail points; a list of two is refused.
  EXPECT_THROW(set_road_buff(short_list, 0, PictureFrame{}), std::invalid_argument);
}

TEST(GeometryBuilders, PathStripsLayColumnsMirroredAndShadeDescents) {
  StripPiece piece;
  piece.ground_sprite = PictureFrame{64, 30, 0, 0, 0.8, 1};
  piece.path_road = path_of({{0, 0}, {640, 0}, {1280, 640}});  // flat, then 45 degrees down
  vertex_refresh_path_game(piece, true, true, 5);
  ASSERT_TRUE(piece.vertex);
  const Mesh& m = *piece.vertex;
  // Columns stand 64 apart, the picture's width: 1280 / 64 = 20 steps, so 21 columns of a top and
  // a bottom vertex.
  ASSERT_EQ(m.size(), 2u * 21);
  EXPECT_FLOAT_EQ(m[2].x, 64);
  EXPECT_FLOAT_EQ(m[3].y, m[2].y + 30);
  // Slices run 0..8 and back: column 8 is at u = 0.8, column 9 steps back to 0.7.
  EXPECT_FLOAT_EQ(m[16].u, 0.8f);
  EXPECT_FLOAT_EQ(m[18].u, 0.7f);
  EXPECT_EQ(m[10].r, 255);
  // Vertex 30 belongs to column 15 at x = 960, on the descent, and is darkened to 140; column 5
  // above is on the flat and keeps 255.
  EXPECT_EQ(m[30].r, static_cast<std::uint8_t>(255 * 0.55));
  EXPECT_EQ(piece.chain.size(), 21u);
  // The last argument shifts the collision chain 5 below the drawn line, which starts at y = 0.
  EXPECT_DOUBLE_EQ(piece.chain[0][1], 5);

  StripPiece table;
  table.min_x = 0;
  table.max_x = 300;
  table.step_x_coordinates = 100;
  // Heights come from this callback by exact x, so a column without an entry is skipped.
  table.map_points_refresh = [](StripPiece& p) { p.map_points = {{0, 10}, {100, 20}, {300, 40}}; };
  vertex_refresh_path(table, false);
  ASSERT_EQ(table.vertex->size(), 6u);  // x = 200 has no height
  EXPECT_FLOAT_EQ((*table.vertex)[4].x, 300);
}

}  // namespace
