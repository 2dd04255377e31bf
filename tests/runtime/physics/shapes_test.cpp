#include <cmath>

#include "PhysicsScene.h"

namespace rt::test {
namespace {

TEST(FixtureDefPoints, RefusesPointsTheSolverCannotTake) {
  FixtureDef polygon;
  polygon.set_polygon();
  for (int i = 0; i < FixtureDef::kMaxPolygonPoints; ++i)
    EXPECT_TRUE(polygon.add_point(100 * std::cos(i * 0.7), 100 * std::sin(i * 0.7)));
  EXPECT_FALSE(polygon.add_point(0, 0));  // a ninth point
  EXPECT_NE(polygon.error().find("8"), std::string::npos);
  EXPECT_EQ(polygon.points().size(), 8u);  // the points before it stay

  FixtureDef chain;
  chain.set_chain(false);
  EXPECT_TRUE(chain.add_point(0, 0));
  EXPECT_FALSE(chain.add_point(0.1, 0));  // on top of the one before
  EXPECT_FALSE(chain.add_point(NAN, 5));
  EXPECT_TRUE(chain.add_point(10, 0));
  EXPECT_TRUE(chain.add_point(0, 0));  // back to the start is a real point of a chain

  FixtureDef circle;
  circle.set_circle(5);
  EXPECT_FALSE(circle.add_point(1, 1));
}

struct BadShape {
  const char* name;
  ShapeKind kind;
  std::vector<PhysicsVec> points;
  double size = 0;  // a box's height, a circle's radius
};
void PrintTo(const BadShape& c, std::ostream* os) { *os << c.name; }

const BadShape kBadShapes[] = {
    {"PolygonOnOneLine", ShapeKind::polygon, {{0, 0}, {10, 10}, {20, 20}}},
    {"PolygonOfTwoPoints", ShapeKind::polygon, {{0, 0}, {10, 0}}},
    {"PolygonTinierThanAPixel", ShapeKind::polygon, {{0, 0}, {0.4, 0}, {0, 0.4}}},
    {"ChainOfOnePoint", ShapeKind::chain, {{0, 0}}},
    {"ClosedChainOfTwoPoints", ShapeKind::closed_chain, {{0, 0}, {50, 0}, {0, 0}}},
    {"FlatBox", ShapeKind::box, {}, 0},
    {"CircleWithoutRadius", ShapeKind::circle, {}, 0},
    {"CircleOfNoNumber", ShapeKind::circle, {}, NAN},
    {"NoShape", ShapeKind::none, {}},
};

FixtureDef make(const BadShape& s) {
  FixtureDef def;
  if (s.kind == ShapeKind::polygon) def.set_polygon();
  if (s.kind == ShapeKind::chain || s.kind == ShapeKind::closed_chain)
    def.set_chain(s.kind == ShapeKind::closed_chain);
  if (s.kind == ShapeKind::box) def.set_box(10, s.size);
  if (s.kind == ShapeKind::circle) def.set_circle(s.size);
  for (auto p : s.points) def.add_point(p.x, p.y);
  return def;
}

class RefusedShape : public PhysicsScene, public ::testing::WithParamInterface<BadShape> {};

TEST_P(RefusedShape, IsLoggedAndBindsNothing) {
  Thing& t = world().create<Thing>(0, 0);
  FixtureDef def = make(GetParam());
  world().log().clear();
  EXPECT_EQ(bind_fixture(t, def), kNoFixture);
  EXPECT_EQ(world().log().lines_starting_with("physics: ").size(), 1u);
  // The instance still takes a good shape afterwards.
  EXPECT_NE(bind_fixture(t, box_def(10, 10)), kNoFixture);
  step(2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RefusedShape, ::testing::ValuesIn(kBadShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, PolygonPointsInAnyOrderMakeTheirConvexShape) {
  // The water bottle's points run clockwise on screen; the solver wants them the other way.
  box(0, 400, 300, 20, 0, 1);
  Thing& bottle = world().create<Thing>(0, 200);
  FixtureDef def;
  def.set_polygon();
  for (PhysicsVec p : {PhysicsVec{-9, -48}, {36, 64}, {-38, 64}, {-38, -22}}) def.add_point(p.x, p.y);
  def.group = 1;
  ASSERT_NE(bind_fixture(bottle, def), kNoFixture);
  step(150);
  EXPECT_NEAR(bottle.body().y(), 380 - 64, 2);  // resting on its flat base
}

TEST_F(PhysicsScene, FixturesAreRemovedOneByOne) {
  // A static shelf of two boxes; a crate above each. Without the left box, its crate falls.
  Thing& shelf = world().create<Thing>(0, 400);
  FixtureDef left = box_def(50, 10, 0, 1), right = box_def(50, 10, 0, 1);
  FixtureId l = bind_fixture(shelf, left, -100, 0);
  FixtureId r = bind_fixture(shelf, right, 100, 0);
  ASSERT_NE(l, r);
  EXPECT_TRUE(shelf.body().is_static());
  Thing& over_left = box(-100, 300, 10, 10, 1, 1);
  Thing& over_right = box(100, 300, 10, 10, 1, 1);
  EXPECT_TRUE(remove_fixture(shelf, l));
  EXPECT_FALSE(remove_fixture(shelf, l));
  EXPECT_EQ(shelf.body().fixtures(), std::vector<FixtureId>{r});
  step(90);
  EXPECT_GT(over_left.body().y(), 420);
  EXPECT_NEAR(over_right.body().y(), 380, 1.5);
}

}  // namespace
}  // namespace rt::test
