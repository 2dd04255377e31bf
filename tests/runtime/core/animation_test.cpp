/*
 * Checks that the world's own frame step moves sprite animation, using a stub in place of the
 * renderer to supply strip lengths. Each test creates instances with a sprite and a speed, runs
 * frames, and compares the image index and the number of end events.
 */
#include <gtest/gtest.h>

#include <map>

#include "runtime/core/World.h"

namespace rt::test {
namespace {

// Frame counts by sprite, as the renderer would answer them.
struct Strips : AnimationSource {
  std::map<int, int> frames;
  // Zero stands for an unknown sprite. The lookup tests for the key first because indexing a map
  // would insert it.
  int sprite_frames(int sprite) override { return frames.count(sprite) ? frames[sprite] : 0; }
};

struct Animated : Instance {
  int ends = 0;
  std::uint64_t end_frame = 0;
  void on_animation_end() override {
    ++ends;
    end_frame = world().frame();
  }
};

class Animation : public ::testing::Test {
 protected:
  void SetUp() override {
    RoomDef r;
    r.id = 1;
    world.add_room(r);
    world.start_in(1);
    // Sprite 7 has four frames, and no other sprite is known.
    strips.frames = {{7, 4}};
  }
  Animated& make(int sprite, double speed) {
    auto& a = world.create<Animated>(0, 0);
    a.sprite_index = sprite;
    a.image_speed = speed;
    return a;
  }
  World world;
  Strips strips;
};

TEST_F(Animation, TheFrameStepAdvancesTheStripAndFiresItsEndWithoutARenderer) {
  world.set_animation_source(&strips);
  auto& a = make(7, 0.5);
  auto& unknown = make(3, 1);  // a sprite the source does not know stays as it is
  // Seven frames at half speed give 3.5. The eighth reaches 4, the strip's length, so the index
  // wraps to 0 and the end fires.
  for (int i = 0; i < 7; ++i) world.run_frame();
  EXPECT_DOUBLE_EQ(a.image_index, 3.5);
  EXPECT_EQ(a.ends, 0);
  world.run_frame();
  EXPECT_DOUBLE_EQ(a.image_index, 0);
  EXPECT_EQ(a.ends, 1);
  EXPECT_EQ(a.end_frame, 7u);  // in the eighth frame's step, before its draw
  EXPECT_DOUBLE_EQ(unknown.image_index, 0);
}

TEST_F(Animation, BackwardsAndOverlongStepsStayWithinTheStrip) {
  world.set_animation_source(&strips);
  auto& back = make(7, -1);
  auto& fast = make(7, 9);
  world.run_frame();
  // Going back from 0 gives -1, which wraps to 3. Going on by 9 passes the strip twice and lands
  // on 1, yet fires a single end.
  EXPECT_DOUBLE_EQ(back.image_index, 3);
  EXPECT_DOUBLE_EQ(fast.image_index, 1);
  EXPECT_EQ(back.ends, 1);
  EXPECT_EQ(fast.ends, 1);
}

TEST_F(Animation, WithoutASourceNothingAnimates) {
  auto& a = make(7, 1);
  world.run_frame();
  EXPECT_DOUBLE_EQ(a.image_index, 0);
  EXPECT_EQ(a.ends, 0);
}

}  // namespace
}  // namespace rt::test
