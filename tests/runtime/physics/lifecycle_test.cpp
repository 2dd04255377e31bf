#include "PhysicsScene.h"

namespace rt::test {
namespace {

TEST_F(PhysicsScene, SwitchedOffBodyNeitherMovesNorTouchesUntilSwitchedOn) {
  // The claw's pinned toy: held below the hub with its physics off, then let go.
  Thing& floor = box(0, 400, 300, 20, 0, 2);
  Thing& toy = box(0, 300, 10, 10, 1, 2);
  toy.handles = any;
  toy.body().set_active(false);
  step(30);
  EXPECT_NEAR(toy.body().y(), 300, 1e-6);
  toy.body().set_position(0, 395);  // overlapping the floor
  EXPECT_NEAR(toy.y, 395, 1e-4);
  step(5);
  EXPECT_TRUE(toy.calls.empty());
  toy.body().set_position(0, 200);
  toy.body().set_active(true);
  step(120);
  EXPECT_NEAR(toy.body().y(), 370, 1.5);
  EXPECT_FALSE(toy.calls.empty());
  EXPECT_EQ(toy.calls.back().other, floor.id());
}

TEST_F(PhysicsScene, PausedWorldStandsStillAndReportsNothing) {
  box(0, 400, 300, 20, 0, 2);
  Thing& crate = box(0, 300, 20, 20, 1, 2);
  crate.handles = any;
  step(60);
  ASSERT_FALSE(crate.calls.empty());
  crate.calls.clear();
  crate.body().set_velocity(0, -5);
  physics().set_paused(true);
  step(30);
  EXPECT_TRUE(crate.calls.empty());
  EXPECT_NEAR(crate.body().y(), 360, 1.5);
  physics().set_paused(false);
  step();
  EXPECT_LT(crate.body().y(), 358);
}

// The instances follow their bodies through every change of kind, and a destroyed instance's
// body leaves the next step, however many steps passed with nothing destroyed.
TEST_F(PhysicsScene, InstancesFollowTheirBodiesAsTheyChangeKindAndLeave) {
  Thing& stone = box(0, 100, 10, 10, 0);  // no mass: still
  Thing& other = box(200, 100, 10, 10, 0);
  step(10);
  EXPECT_EQ(stone.y, 100);
  const FixtureId weight = bind_fixture(stone, box_def(5, 5, 1));  // now it falls
  step(30);
  EXPECT_GT(stone.y, 110);
  EXPECT_NEAR(stone.y, stone.body().y(), 1e-9);
  ASSERT_TRUE(remove_fixture(stone, weight));  // still again, where it stopped
  const double stopped = stone.y;
  step(10);
  EXPECT_EQ(stone.y, stopped);
  stone.body().set_kinematic(true);
  stone.body().set_velocity(2, 0);
  step(30);
  EXPECT_GT(stone.x, 30);
  EXPECT_NEAR(stone.x, stone.body().x(), 1e-9);

  step(20);
  EXPECT_EQ(physics().body_count(), 2u);
  other.destroy();
  step();
  EXPECT_EQ(physics().body_count(), 1u);
  stone.destroy();
  step();
  EXPECT_EQ(physics().body_count(), 0u);
}

TEST_F(PhysicsScene, EachRoomWithPhysicsHasItsOwnWorld) {
  RoomDef plain;
  plain.id = 2;
  world().add_room(plain);
  Thing& keeper = box(0, 0, 10, 10);
  keeper.persistent = true;
  physics().set_iterations(5);
  EXPECT_EQ(physics().velocity_iterations(), 5);
  EXPECT_EQ(physics().position_iterations(), 5);

  world().goto_room(2);
  step();
  EXPECT_EQ(physics_world(world()), nullptr);
  ASSERT_NE(body_of(keeper), nullptr);
  EXPECT_FALSE(keeper.body().valid());  // its world went with the room: calls do nothing
  keeper.body().set_velocity(1, 1);
  EXPECT_EQ(keeper.body().x(), 0);
  world().log().clear();
  EXPECT_EQ(bind_fixture(keeper, box_def(5, 5)), kNoFixture);
  EXPECT_TRUE(world().log().contains("physics: Thing: no physics in this room"));

  world().goto_room(1);
  step();
  ASSERT_NE(physics_world(world()), nullptr);
  EXPECT_EQ(physics().velocity_iterations(), PhysicsWorld::kDefaultVelocityIterations);
  EXPECT_NE(bind_fixture(keeper, box_def(5, 5)), kNoFixture);  // a fresh body in the new world
  EXPECT_TRUE(keeper.body().valid());
  EXPECT_EQ(physics().body_count(), 1u);
}

}  // namespace
}  // namespace rt::test
