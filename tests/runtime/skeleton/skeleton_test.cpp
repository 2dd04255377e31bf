#include "runtime/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"
#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"

namespace rt {
namespace {

// A body with an arm 40 px to its right; "wave" turns the arm up to 90 degrees and back,
// "jump" lifts the whole figure and does not loop.
const char* kFigure = R"({
  "fps": 30,
  "bones": [{"name": "root", "parent": ""},
            {"name": "arm", "parent": "root", "x": 40}],
  "slots": [{"name": "body", "bone": "root", "image": "sk/red.png", "xorig": 10, "yorig": 10},
            {"name": "hand", "bone": "arm", "image": "sk/green.png", "xorig": 5, "yorig": 5}],
  "animations": {
    "wave": {"length": 60, "loop": true,
             "bones": {"arm": [{"t": 0, "angle": 0}, {"t": 30, "angle": 90}, {"t": 60, "angle": 0}]},
             "events": [{"t": 30, "name": "top"}]},
    "jump": {"length": 30, "loop": false,
             "bones": {"root": [{"t": 0, "y": 0}, {"t": 30, "y": -30}]},
             "slots": {"hand": [{"t": 0, "alpha": 1}, {"t": 30, "alpha": 0}]}}
  }
})";

TEST(SkeletonFile, GoodAndBadFiles) {
  std::string error;
  auto good = parse_skeleton(kFigure, error);
  ASSERT_TRUE(good) << error;
  EXPECT_EQ(good->animations.front().name, "wave");  // file order is kept
  EXPECT_EQ(good->bones[1].parent, 0);
  EXPECT_FALSE(good->animation("jump")->loop);
  EXPECT_EQ(good->images(), (std::vector<std::string>{"sk/red.png", "sk/green.png"}));

  const std::pair<const char*, const char*> bad[] = {
      {"{", "not JSON"},
      {R"({"bones": []})", "no bones"},
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "not an earlier bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "no bone \"x\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "image": "../x.png"}]})",
       "leaves the data folder"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"z": []}}}})", "no bone \"z\""},
      {R"({"bones": [{"name": "a", "x": "far"}]})", "\"x\" is not a number"},
      {R"({"fps": 0, "bones": [{"name": "a"}]})", "fps"},
  };
  for (auto [text, part] : bad) {
    error.clear();
    EXPECT_FALSE(parse_skeleton(text, error)) << text;
    EXPECT_NE(error.find(part), std::string::npos) << text << " -> " << error;
  }
}

TEST(SkeletonFile, KeysInterpolateAndChildBonesFollowTheirParents) {
  const SkeletonData::Channel c = {{0, 0}, {30, 90}, {60, 0}};
  EXPECT_DOUBLE_EQ(channel_value(c, -5, 7), 0);
  EXPECT_DOUBLE_EQ(channel_value(c, 15, 7), 45);
  EXPECT_DOUBLE_EQ(channel_value(c, 45, 7), 45);
  EXPECT_DOUBLE_EQ(channel_value(c, 99, 7), 0);
  EXPECT_DOUBLE_EQ(channel_value({}, 3, 7), 7);

  std::string error;
  World world;
  SkeletonSprite figure(world, *parse_skeleton(R"({
    "bones": [{"name": "root", "angle": 90}, {"name": "arm", "parent": "root", "x": 40, "sx": 2}]})",
                                               error));
  SkeletonState st;
  auto pose = figure.pose(st);
  // The root is turned a quarter counter-clockwise, so the arm's 40 px to the right point up.
  EXPECT_NEAR(pose[1][2], 0, 1e-9);
  EXPECT_NEAR(pose[1][5], -40, 1e-9);
}

TEST(SkeletonFile, EventsFireOnceEveryLoopAlsoWhenAStepCrossesTheLoopsEnd) {
  std::string error;
  World world;
  SkeletonSprite spin(world, *parse_skeleton(R"({"fps": 60, "bones": [{"name": "root"}],
    "animations": {"spin": {"length": 60, "events": [{"t": 2, "name": "early"}, {"t": 59, "name": "late"}]}}})",
                                             error));
  auto& inst = world.create<Instance>(0, 0);
  inst.sprite_index = 0;
  inst.image_speed = 7;  // 60 steps of 7 frames are 7 whole loops, most of them ending mid-step
  std::map<std::string, int> seen;
  for (int i = 0; i < 60; ++i) {
    spin.animate(inst);
    for (const auto& e : inst.attachment<SkeletonState>()->events) ++seen[e];
  }
  EXPECT_EQ(seen, (std::map<std::string, int>{{"early", 7}, {"late", 7}}));
}

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    std::filesystem::create_directories(data.path() / "sk");
    save_png(data.path() / "sk" / "red.png", Image(20, 20, 0xFF0000FF));
    save_png(data.path() / "sk" / "green.png", Image(10, 10, 0x00FF00FF));
    write_text_file(data.path() / "sk" / "figure.json", kFigure);
    write_text_file(data.path() / "assets.json",
                    R"({"skeletons": [{"name": "spr_figure", "number": 75, "file": "sk/figure.json"}]})");
    HarnessOptions o;
    o.graphics = true;
    o.data_root = data.path();
    harness = std::make_unique<Harness>(o);
    RoomDef room;
    room.id = 1;
    harness->world().add_room(room);
    harness->world().start_in(1);
  }
  struct Figure : Instance {
    int ends = 0;
    void on_animation_end() override { ++ends; }
  };
  Image frame() {
    return renderer(harness->world()).read_surface(renderer(harness->world()).frame_surface());
  }

  TempDir data;
  std::unique_ptr<Harness> harness;
};

TEST_F(SkeletonTest, PlaysNamedAnimationsWithSpeedEndsAndEvents) {
  auto& f = harness->world().create<Figure>(100, 100);
  f.sprite_index = 75;
  EXPECT_EQ(skeleton_animation(f), "wave");  // the first animation of the file
  harness->step(30);                         // 30 frames at 60 fps: 15 frames of the figure
  EXPECT_DOUBLE_EQ(skeleton_frame(f), 15);
  harness->step(30);
  EXPECT_EQ(skeleton_state(f)->events, std::vector<std::string>{"top"});
  harness->step(60);  // a whole loop: one end, and the animation goes on
  EXPECT_EQ(f.ends, 1);
  EXPECT_NEAR(skeleton_frame(f), 0, 1e-9);

  f.image_speed = 0;  // frozen
  harness->step(10);
  EXPECT_NEAR(skeleton_frame(f), 0, 1e-9);
  f.image_speed = 2;
  EXPECT_TRUE(skeleton_set_animation(f, "jump"));
  EXPECT_FALSE(skeleton_set_animation(f, "fly"));
  EXPECT_EQ(skeleton_animation(f), "jump");
  harness->step(40);  // twice as fast: over after 30 frames, ended once, held on its last frame
  EXPECT_EQ(f.ends, 2);
  EXPECT_DOUBLE_EQ(skeleton_frame(f), 30);
}

TEST_F(SkeletonTest, DrawsAtPositionAngleAndScaleAndMixesPoses) {
  auto& f = harness->world().create<Figure>(300, 200);
  f.sprite_index = 75;
  f.image_speed = 0;
  harness->step();
  Image img = frame();
  EXPECT_EQ(img.pixel(300, 200), 0xFF0000FFu);  // the body on the origin
  EXPECT_EQ(img.pixel(340, 200), 0x00FF00FFu);  // the hand 40 px right
  f.image_angle = 90;
  f.image_xscale = f.image_yscale = 2;
  harness->step();
  img = frame();
  EXPECT_EQ(img.pixel(300, 120), 0x00FF00FFu);  // turned up and twice as far
  EXPECT_EQ(img.pixel(340, 200), 0x000000FFu);

  // A mix fades between the poses: half-way through it the arm is half-way up.
  f.image_angle = 0;
  f.image_xscale = f.image_yscale = 1;
  f.image_speed = 1;
  skeleton_set_mix(f, "wave", "jump", 0.5);
  skeleton_set_animation(f, "jump");
  harness->step(15);
  SkeletonState* st = skeleton_state(f);
  ASSERT_TRUE(st);
  EXPECT_EQ(st->previous, "wave");
  EXPECT_NEAR(st->mix_elapsed, 0.25, 1e-9);
  auto* sk = dynamic_cast<SkeletonSprite*>(renderer(harness->world()).sprite(75)->behaviour.get());
  ASSERT_TRUE(sk);
  auto pose = sk->pose(*st);
  // jump lifts the root by 7.5 after 7.5 of its frames; wave (from frame 0) adds nothing yet.
  EXPECT_NEAR(pose[0][5], -7.5 / 2, 1e-6);
}

}  // namespace
}  // namespace rt
