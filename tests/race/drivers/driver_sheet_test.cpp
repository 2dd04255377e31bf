// A contact sheet of the driver figures, written to screens/ in the build folder for a person to
// look at: one row per figure, three poses of each of its animations, the arm behind it. The
// checks only catch a figure that draws nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/startup/set_prefs.h"
#include "race/car/CarWorld.h"
#include "runtime/gfx/Image.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/skeleton/Skeleton.h"

namespace race::test {
namespace {

namespace fs = std::filesystem;

struct Pose : rt::Instance {};

double animation_length(rt::World& world, int sprite, const std::string& name) {
  const rt::Sprite* s = rt::Renderer::of(world)->sprite(sprite);
  const auto* skeleton = s ? dynamic_cast<const rt::SkeletonSprite*>(s->behaviour.get()) : nullptr;
  const auto* anim = skeleton ? skeleton->data().animation(name) : nullptr;
  return anim ? anim->length : 0;
}

// A figure or arm frozen at a fraction of one of its animations.
void pose(rt::World& world, int sprite, const std::string& name, double at, double x, double y, double depth) {
  auto& p = world.create<Pose>(x, y, depth);
  p.sprite_index = sprite;
  p.image_speed = 0;
  ASSERT_TRUE(rt::skeleton_set_animation(p, name)) << sprite << " " << name;
  rt::skeleton_state(p)->time = at * animation_length(world, sprite, name);
}

TEST(DriverSheet, EveryFigureInEachOfItsAnimations) {
  CarWorld w{{.graphics = true, .game = true}};
  frame::set_prefs(w.world());
  const auto& fs_state = w.frame_state();
  const char* animations[] = {"idle", "action_rides", "overtaking"};
  const double at[] = {0, 0.33, 0.66};
  const double cell_w = 1024.0 / 9, cell_h = 575.0 / 3;
  auto& view = w.world().view();
  view.camera_x = view.camera_y = 0;
  for (int driver = 0; driver < 3; ++driver)
    for (int a = 0; a < 3; ++a)
      for (int k = 0; k < 3; ++k) {
        const double x = (a * 3 + k + 0.5) * cell_w, y = (driver + 0.7) * cell_h;
        pose(w.world(), fs_state.drivers_arr[driver], animations[a], at[k], x, y, 0);
        pose(w.world(), fs_state.drivers_hands_arr[driver], animations[a], at[k], x, y, 1);
      }
  w.step(2);
  const fs::path dir = fs::path(HILLHOP_BUILD_DATA_DIR).parent_path() / "screens";
  fs::create_directories(dir);
  ASSERT_TRUE(w.harness.screenshot(dir / "driver_figures.png"));
  const rt::Image img = rt::Renderer::of(w.world())->read_window();
  // Each row shows some figure: not all one colour.
  for (int row = 0; row < 3; ++row) {
    const int y = static_cast<int>((row + 0.5) * cell_h);
    const std::uint8_t* first = img.at(2, y);
    int differing = 0;
    for (int x = 0; x < img.width; x += 4) differing += img.at(x, y)[0] != first[0];
    EXPECT_GT(differing, 20) << "row " << row;
  }
}

}  // namespace
}  // namespace race::test
