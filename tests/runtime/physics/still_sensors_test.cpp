// Round sensors of instances that never move, kept on one shared still body: a room plays
// exactly as it does with a body for each, down to the last bit.
#include <bit>
#include <cstdint>

#include "PhysicsScene.h"
#include "runtime/physics/DebugDraw.h"

namespace rt::test {
namespace {

// A ball rolls along a floor over a row of round sensors (some turned, all off their origin)
// and takes every other one it touches; one is taken by hand before the ball arrives.
struct RolledRow {
  std::vector<std::uint64_t> trace;  // the ball's place and turn, bit for bit, then its calls
  std::size_t bodies = 0;
  std::size_t sensors_left = 0;
};

RolledRow roll_over_row(bool still) {
  Harness harness;
  World& world = harness.world();
  install_physics(world);
  RoomDef room;
  room.id = 1;
  room.physics = true;
  room.speed = 60;
  world.add_room(room);
  world.start_in(1);

  Thing& floor = world.create<Thing>(0, 0);
  FixtureDef ground;
  ground.set_chain(false);
  ground.add_point(-200, 300);
  ground.add_point(2000, 300);
  ground.density = 0;
  bind_fixture(floor, ground);

  std::vector<Thing*> row;
  for (int i = 0; i < 24; ++i) {
    Thing& s = world.create<Thing>(100 + 61.3 * i, 270 - (i % 3) * 7.1);
    s.image_angle = (i % 4) * 17.5;
    FixtureDef def;
    def.set_circle(9 + i % 5, 4.25, -2.5);
    def.density = 0;
    def.sensor = true;
    EXPECT_NE(still ? bind_still_sensor(s, def) : bind_fixture(s, def), kNoFixture);
    row.push_back(&s);
  }

  Thing& ball = world.create<Thing>(0, 270);
  FixtureDef round;
  round.set_circle(25);
  round.density = 1;
  round.friction = 0.6;
  bind_fixture(ball, round);
  ball.handles = any;
  int touched = 0;
  ball.react = [&](Thing&, Instance& other) {
    if (&other != &floor && ++touched % 2 == 0) other.destroy();
  };
  ball.body().set_velocity(7, 0);

  RolledRow out;
  for (int f = 0; f < 240; ++f) {
    if (f == 20) row[15]->destroy();
    harness.step();
    for (double v : {ball.x, ball.y, ball.image_angle}) out.trace.push_back(std::bit_cast<std::uint64_t>(v));
  }
  for (const Thing::Call& c : ball.calls) out.trace.insert(out.trace.end(), {c.frame, c.other});
  out.bodies = physics_world(world)->body_count();
  world.each<Thing>([&](Thing& t) { out.sensors_left += (&t != &floor && &t != &ball) ? 1 : 0; });
  return out;
}

TEST(StillSensors, ARowOnTheStillBodyIsMetExactlyAsARowOfBodiesIs) {
  const RolledRow bodies = roll_over_row(false), still = roll_over_row(true);
  EXPECT_EQ(bodies.sensors_left, still.sensors_left);
  EXPECT_LT(bodies.sensors_left, 20u) << "the ball took sensors on its way";
  EXPECT_GT(bodies.sensors_left, 4u) << "and left others";
  EXPECT_TRUE(bodies.trace == still.trace) << "the same roll and the same touches, bit for bit";
  EXPECT_EQ(still.bodies, 3u) << "the floor, the ball and the still body";
  EXPECT_EQ(bodies.bodies, 2 + bodies.sensors_left);
}

TEST_F(PhysicsScene, AStillSensorIsRoundGoesWithItsInstanceAndItsRoomAndIsDrawnWhereItIs) {
  Thing& coin = world().create<Thing>(300, 200);
  FixtureDef def;
  def.set_circle(10, 5, 0);
  def.density = 0;
  def.sensor = true;
  ASSERT_NE(bind_still_sensor(coin, def), kNoFixture);
  const InstanceId coin_id = coin.id();
  std::vector<PhysicsVec> ends;
  debug_draw_shapes(coin, 0xFF0000, [&](PhysicsVec from, PhysicsVec, std::uint32_t) { ends.push_back(from); });
  ASSERT_FALSE(ends.empty());
  EXPECT_NEAR(ends.back().x, 305, 1e-3) << "the line from the centre";
  EXPECT_NEAR(ends.back().y, 200, 1e-3);

  FixtureDef square = def;
  square.set_box(10, 10);
  FixtureDef solid = def;
  solid.sensor = false;
  world().log().clear();
  EXPECT_EQ(bind_still_sensor(coin, square), kNoFixture);
  EXPECT_EQ(bind_still_sensor(coin, solid), kNoFixture);
  EXPECT_TRUE(world().log().contains("physics: Thing: a still sensor must be a round sensor"));

  // Taken by a falling box: the box falls on through where it was.
  Thing& crate = box(300, 100, 10, 10);
  crate.handles = any;
  crate.react = [](Thing&, Instance& other) { other.destroy(); };
  step(60);
  EXPECT_EQ(crate.calls.size(), 1u);
  EXPECT_FALSE(world().find(coin_id));
  EXPECT_GT(crate.y, 300);

  RoomDef plain;
  plain.id = 2;
  world().add_room(plain);
  Thing& keeper = world().create<Thing>(0, 0);
  keeper.persistent = true;
  ASSERT_NE(bind_still_sensor(keeper, def), kNoFixture);
  world().goto_room(2);
  step();
  EXPECT_FALSE(keeper.attachment<StillSensors>()->valid()) << "its world went with the room";
  world().goto_room(1);
  step();
  EXPECT_NE(bind_still_sensor(keeper, def), kNoFixture) << "on the new room's still body";
  EXPECT_TRUE(keeper.attachment<StillSensors>()->valid());
  keeper.destroy();
  step();
  EXPECT_EQ(physics().body_count(), 1u) << "only the still body, empty now";
}

}  // namespace
}  // namespace rt::test
