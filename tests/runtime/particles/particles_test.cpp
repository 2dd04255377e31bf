/*
 * Checks particles at two levels. The ParticleMotion tests drive a ParticleSystem directly, with a
 * seeded Random and no window, so an update happens only when they call it. The ParticlesTest
 * fixture goes through Particles, which names systems, types and emitters by integer id, and there
 * harness.step() updates and draws the systems that are left automatic. Expected positions follow
 * screen axes: y grows downward and direction 90 points up.
 */
#include "runtime/particles/Particles.h"

#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"

namespace rt {
namespace {

// Particle motion needs no window: systems update by hand.
TEST(ParticleMotion, SpeedDirectionGravityChangesAndLife) {
  ParticleSystem sys;
  Random random(3);
  auto t = std::make_shared<ParticleType>();
  t->speed = 5;
  t->direction = 90;  // up the screen
  t->speed_change = -1;
  t->life = {10, 10};
  t->size = 1;
  t->size_change = -0.4;
  t->alpha = {1, 0.5, 0};
  sys.burst(t, 100, 100, 1, random);
  sys.update();
  // The move uses the speed from before this update's change: 100 - 5 = 95, and only then does the
  // speed drop to 4.
  const Particle& p = sys.particles().at(0);
  EXPECT_NEAR(p.y, 95, 1e-9);
  EXPECT_NEAR(p.x, 100, 1e-9);
  for (int i = 0; i < 6; ++i) sys.update();
  // 5 + 4 + 3 + 2 + 1 + 0 + 0: the speed stops at 0 and stays there
  EXPECT_NEAR(sys.particles().at(0).y, 85, 1e-9);
  EXPECT_EQ(sys.particles().at(0).size, 0);  // never below 0
  // The three alphas are spread evenly over the life, at 0, 0.5 and 1, with straight lines
  // between. A quarter of the way is midway from 1 to 0.5, so 0.75.
  EXPECT_NEAR(t->alpha_at(0.25), 0.75, 1e-9);
  EXPECT_NEAR(t->alpha_at(0.5), 0.5, 1e-9);
  EXPECT_NEAR(t->alpha_at(1), 0, 1e-9);
  for (int i = 0; i < 3; ++i) sys.update();
  EXPECT_EQ(sys.count(), 0u);  // ten frames of life

  // Gravity toward 270 (down) turns a sideways throw into a falling curve.
  auto g = std::make_shared<ParticleType>();
  g->speed = 4;
  g->direction = 0;
  g->gravity = 0.5;
  g->life = 100;
  // The first particle has died, so the new one is at index 0.
  sys.burst(g, 0, 0, 1, random);
  for (int i = 0; i < 4; ++i) sys.update();
  const Particle& q = sys.particles().at(0);
  EXPECT_NEAR(q.x, 16, 1e-9);
  // Gravity is added before the move, so the first update already falls by 0.5 and the fourth by
  // 2, while the sideways speed stays 4 and gives x = 16.
  EXPECT_NEAR(q.y, 0.5 + 1 + 1.5 + 2, 1e-9);
  // The direction follows the changed velocity; below the horizontal it is a negative angle here.
  EXPECT_LT(q.direction, 0);
}

TEST(ParticleMotion, RangesAreDrawnWithinTheirBoundsAndRegionsSpreadEvenly) {
  ParticleSystem sys;
  Random random(9);
  auto t = std::make_shared<ParticleType>();
  t->life = {80, 160};
  t->speed = {4, 15};
  t->direction = {219, 247};
  t->orientation = {0, 360};
  t->random_frame = true;
  sys.emit(Emitter{-100, 300, -50, 0}, t, 2000, random);
  int left = 0, top = 0;
  for (const Particle& p : sys.particles()) {
    // ASSERT stops at the first particle out of bounds instead of reporting up to 2000 of them.
    // Whole-number life may reach its upper bound, while position, speed and direction stay below
    // theirs.
    ASSERT_GE(p.x, -100);
    ASSERT_LT(p.x, 300);
    ASSERT_GE(p.y, -50);
    ASSERT_LT(p.y, 0);
    ASSERT_TRUE(p.life >= 80 && p.life <= 160);
    ASSERT_TRUE(p.speed >= 4 && p.speed < 15);
    ASSERT_TRUE(p.direction >= 219 && p.direction < 247);
    left += p.x < 100;
    top += p.y < -25;
  }
  // The dividing lines, x 100 and y -25, are the middle of the region, so about half of the 2000
  // should fall on either side. An even spread has a standard deviation of about 22, which makes
  // 100 a wide margin.
  EXPECT_NEAR(left, 1000, 100);
  EXPECT_NEAR(top, 1000, 100);
}

class ParticlesTest : public ::testing::Test {
 protected:
  ParticlesTest() : harness(options()) {
    // Two rooms, so that a test can leave the first one while its systems are alive.
    RoomDef room;
    room.id = 1;
    harness.world().add_room(room);
    RoomDef other = room;
    other.id = 2;
    harness.world().add_room(other);
    harness.world().start_in(1);
    parts = Particles::of(harness.world());
  }
  static HarnessOptions options() {
    HarnessOptions o;
    o.graphics = true;
    return o;
  }
  Harness harness;
  Particles* parts = nullptr;
};

TEST_F(ParticlesTest, StaleIdsDoNothingAndSystemsOutliveRooms) {
  const int ps = parts->create_system(-50);
  const int type = parts->create_type();
  // A life far longer than the steps run here, so a falling count can only come from a destroy
  // call.
  parts->type(type).life = 1000;
  const int em = parts->create_emitter(ps);
  parts->set_region(ps, em, 0, 10, 0, 10);
  parts->emitter_burst(ps, em, type, 3);
  parts->burst(ps, type, 5, 5, 2);
  // 3 from the emitter and 2 from the direct burst.
  EXPECT_EQ(parts->count(ps), 5);
  harness.world().goto_room(2);
  harness.step(2);
  EXPECT_EQ(parts->count(ps), 5);  // systems are not room-bound

  parts->destroy_system(ps);
  // A parked car letting go of its emitter after the race controller destroyed the system.
  parts->destroy_emitter(ps, em);
  parts->emitter_burst(ps, em, type, 3);
  parts->set_region(ps, em, 0, 1, 0, 1);
  parts->burst(ps, type, 0, 0, 1);
  parts->update(ps);
  EXPECT_FALSE(parts->system_exists(ps));
  EXPECT_EQ(parts->count(ps), 0);
  EXPECT_NE(parts->create_system(), ps);  // ids are not handed out again

  // A destroyed type takes its particles with it.
  const int ps2 = parts->create_system();
  parts->burst(ps2, type, 0, 0, 4);
  parts->destroy_type(type);
  EXPECT_EQ(parts->count(ps2), 0);
  // A burst with the destroyed type's id must add nothing, even though the system still exists.
  parts->burst(ps2, type, 0, 0, 4);
  EXPECT_EQ(parts->count(ps2), 0);
}

TEST_F(ParticlesTest, AutomaticOrByHandAndDrawnAtTheSystemDepth) {
  Renderer& r = renderer(harness.world());
  Image red(40, 40, 0xFF0000FF);
  const int square = r.add_sprite(red);
  struct Block : Instance {};
  // The third argument is the depth, 0. A lower depth is drawn in front, so the system at -10
  // covers the block and at 10 is hidden by it.
  auto& block = harness.world().create<Block>(200, 200, 0);
  block.sprite_index = square;
  block.image_speed = 0;

  const int ps = parts->create_system(-10);  // in front of the block
  const int type = parts->create_type();
  ParticleType& t = parts->type(type);
  t.life = 1000;
  t.colour = rgb(0, 0, 255);
  t.size = 0.5;
  parts->burst(ps, type, 200, 200, 1);
  harness.step();
  Image f = r.read_surface(r.frame_surface());
  const std::uint32_t front = f.pixel(200, 200);
  // The cloud's blue centre over the red block.
  EXPECT_GT(front >> 8 & 0xFF, 200u) << std::hex << front;
  EXPECT_LT(front >> 24, 60u) << std::hex << front;
  parts->set_depth(ps, 10);  // behind it now
  harness.step();
  f = r.read_surface(r.frame_surface());
  EXPECT_EQ(f.pixel(200, 200), 0xFF0000FFu);

  // By hand: no update or drawing unless asked.
  t.speed = 1;
  t.direction = 0;
  const int manual = parts->create_system(-20);
  parts->set_automatic_update(manual, false);
  parts->set_automatic_draw(manual, false);
  parts->burst(manual, type, 300, 300, 1);
  harness.step(3);
  // Three steps without automatic update leave the particle where it was born; the one update by
  // hand then moves it by its speed of 1.
  EXPECT_EQ(parts->system(manual)->particles().at(0).x, 300);
  parts->update(manual);
  EXPECT_EQ(parts->system(manual)->particles().at(0).x, 301);
  f = r.read_surface(r.frame_surface());
  // Opaque black is the empty background: the steps drew nothing of this system.
  EXPECT_EQ(f.pixel(301, 300), 0x000000FFu);

  // Smoke and dust as the race makes them, left for people to look at.
  const int smoke = parts->create_type();
  ParticleType& s = parts->type(smoke);
  s.size = {0.8, 1.2};
  // Over the longest life, 30 updates, the smallest cloud goes from 0.8 to 0.5 and the speed from
  // 5 to 0.5, so neither reaches its stop at 0.
  s.size_change = -0.01;
  s.orientation = {0, 360};
  s.colour = rgb(128, 128, 128);
  s.alpha = {1, 0};
  s.life = {20, 30};
  s.speed = 5;
  s.speed_change = -0.15;
  s.speed_wiggle = 2;
  s.direction = {0, 180};
  const int dust = parts->create_type();
  ParticleType& d = parts->type(dust);
  d.size = {0.4, 0.6};
  d.size_change = 0.05;
  d.xscale = d.yscale = 0.5;
  d.colour = rgb(117, 80, 46);
  // Full strength for the first half of the life, then a fade to nothing.
  d.alpha = {1, 1, 0};
  d.life = {10, 20};
  d.speed = {7, 12};
  d.direction = {100, 160};
  d.gravity = 0.2;
  for (int i = 0; i < 12; ++i) {
    parts->burst(ps, smoke, 600, 400, 2);
    parts->burst(ps, dust, 800, 450, 3);
    harness.step();
  }
  std::filesystem::create_directories(HILLHOP_SCREENSHOT_DIR);
  // Only the writing of the picture is checked, not how it looks.
  EXPECT_TRUE(harness.screenshot(std::filesystem::path(HILLHOP_SCREENSHOT_DIR) / "particles.png"));
}

}  // namespace
}  // namespace rt
