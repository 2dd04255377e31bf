#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"

namespace rt::test {
namespace {

// The solver's chains are solid on one side only; the map gives ground outlines clockwise on
// screen and roads as surface lines, and either must hold a car from above in any point order.
struct ChainCase {
  const char* name;
  bool closed;
  std::vector<PhysicsVec> points;  // the surface is at y = 400 under x = -300..300
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

std::vector<PhysicsVec> reversed(std::vector<PhysicsVec> p) {
  std::reverse(p.begin(), p.end());
  return p;
}

const std::vector<PhysicsVec> kRoad = {{-600, 400}, {-200, 400}, {200, 400}, {600, 400}};
const std::vector<PhysicsVec> kOutline = {{-600, 400}, {600, 400}, {600, 700}, {-600, 700}};  // clockwise

const ChainCase kChains[] = {
    {"RoadLeftToRight", false, kRoad},
    {"RoadRightToLeft", false, reversed(kRoad)},
    {"OutlineClockwise", true, kOutline},
    {"OutlineCounterClockwise", true, reversed(kOutline)},
};

class DropOnChain : public PhysicsScene, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(DropOnChain, BoxComesToRestOnTop) {
  chain(GetParam().points, GetParam().closed);
  Thing& crate = box(0, 200, 20, 20, 1, 1);
  step(180);
  EXPECT_NEAR(crate.body().y(), 380, 1.5);
  EXPECT_NEAR(crate.y, crate.body().y(), 1e-9);
  EXPECT_LT(crate.body().speed(), 0.01);
}

TEST_P(DropOnChain, CarComesToRestOnItsWheels) {
  chain(GetParam().points, GetParam().closed);
  Car c = car(0, 200);
  step(240);
  for (Thing* w : c.wheels) {
    EXPECT_NEAR(w->body().y(), 380, 1.5) << "wheel";
    EXPECT_LT(w->body().speed(), 0.01);
  }
  EXPECT_LT(c.body->body().y(), 380);
  EXPECT_NEAR(std::fmod(c.body->body().rotation(), 360), 0, 1);
}

INSTANTIATE_TEST_SUITE_P(Chains, DropOnChain, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

// A ground outline holds from below and from the side as well, not only from above.
TEST_F(PhysicsScene, ClosedChainIsSolidFromOutsideOnEverySide) {
  chain(kOutline, true);
  Thing& under = box(0, 800, 20, 20, 1, 1);
  under.body().set_velocity(0, -8);  // thrown up against the outline's underside
  Thing& left = box(-800, 550, 20, 20, 1, 1);
  left.body().set_velocity(8, 0);
  step(30);
  EXPECT_GT(under.body().y(), 700);
  EXPECT_LT(left.body().x(), -600);
}

}  // namespace
}  // namespace rt::test
