/*
 * Feeds the builders' output into a real physics scene and drops a crate on it, which shows that
 * the collision shapes stand where the geometry says. Each test builds first, checks the fixtures,
 * then steps the world until the crate has settled.
 */
#include <gtest/gtest.h>

#include "race/geometry/EarClipping.h"
#include "race/geometry/PathHelpers.h"
#include "race/geometry/PathStrips.h"
#include "race/geometry/StaticFixtures.h"
#include "runtime/physics/PhysicsScene.h"

namespace {

using rt::test::PhysicsScene;
using rt::test::Thing;

// Triangles cut from an outline become static collision that holds a falling crate on top.
TEST_F(PhysicsScene, TrianglesOfAnOutlineBecomeStaticGround) {
  Thing& piece = world().create<Thing>(100, 400);
  std::vector<double> outline = {-300, 0, 300, 0, 300, 200, -300, 200}, triangles;
  race::tr_point_to_tris(outline, triangles);
  triangles.insert(triangles.end(), {0, 0, 10, 0, 20, 0});  // a flat one the physics refuses
  std::vector<rt::FixtureId> ids;
  race::tr_tris_to_static_fixture(piece, triangles, ids, 1);
  // One id per triangle, refused ones included, so ids stay in line with the triangle list.
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_NE(ids[0], rt::kNoFixture);
  EXPECT_NE(ids[1], rt::kNoFixture);
  EXPECT_EQ(ids[2], rt::kNoFixture);
  EXPECT_EQ(piece.body().fixtures().size(), 2u);

  Thing& crate = box(100, 200, 20, 20, 1, 1);
  step(180);
  // The outline's top edge is at y = 400 and the crate's centre rests 20 above it.
  EXPECT_NEAR(crate.body().y(), 380, 1.5);
  EXPECT_NEAR(piece.body().y(), 400, 1e-3);  // static: it never moves
}

TEST_F(PhysicsScene, StripChainIsBoundOnceAndHoldsACrate) {
  Thing& owner = world().create<Thing>(0, 0);
  race::StripPiece piece;
  piece.ground_sprite = race::PictureFrame{64, 30};
  race::path_points_refresh(&piece.path_road, {{-400, 300}, {400, 300}});
  // The owner must be set before building, since the chain is attached to its body.
  piece.instance = &owner;
  race::vertex_refresh_path_game(piece, false, true, 0);
  race::vertex_refresh_path_game(piece, false, true, 0);  // rebuilding replaces the chain
  EXPECT_NE(piece.binded, rt::kNoFixture);
  EXPECT_EQ(owner.body().fixtures().size(), 1u);

  Thing& crate = box(0, 200, 20, 20, 1, 1);
  step(180);
  EXPECT_NEAR(crate.body().y(), 280, 1.5);
}

}  // namespace
