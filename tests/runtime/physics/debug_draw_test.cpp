/*
 * Checks the shape outline by reading back pixels: one static box is drawn in red for a single
 * frame, then points on its edges, at its centre and beyond it are sampled.
 */
#include <gtest/gtest.h>

#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"
#include "runtime/physics/DebugDraw.h"
#include "runtime/physics/Physics.h"

namespace rt::test {
namespace {

// A static box that draws its own outline, as the developer's shape view does.
struct Outlined : Instance {
  void on_draw() override { debug_draw_shapes(*this, 0xFF0000); }
};

TEST(PhysicsDebugDraw, OutlinesAnInstancesShapesInItsColourOnScreen) {
  HarnessOptions o;
  o.graphics = true;
  Harness harness(o);
  World& world = harness.world();
  install_physics(world);
  RoomDef room;
  room.id = 1;
  room.physics = true;
  world.add_room(room);
  world.start_in(1);
  auto& box = world.create<Outlined>(500, 300);
  FixtureDef def;
  def.set_box(50, 30);
  // Static, so gravity cannot shift the box from (500, 300) before the frame is read.
  def.density = 0;
  bind_fixture(box, def, 0, 0);
  harness.step();

  Image frame = renderer(world).read_surface(renderer(world).frame_surface());
  // The shift drops the lowest byte, leaving 24 bits to compare with the colour.
  auto red = [&](int x, int y) { return frame.pixel(x, y) >> 8 == 0xFF0000; };
  // The top edge lies at 300 - 30 = 270; a line on a pixel boundary may land on either
  // neighbouring row.
  EXPECT_TRUE(red(500, 270) || red(500, 269)) << "top edge";
  EXPECT_TRUE(red(450, 300) || red(449, 300)) << "left edge";
  EXPECT_FALSE(red(500, 300)) << "an outline, not a filled box";
  EXPECT_FALSE(red(560, 300)) << "nothing beyond the box";
  EXPECT_EQ(renderer(world).colour(), 0xFFFFFFu) << "the drawing colour is restored";
}

}  // namespace
}  // namespace rt::test
