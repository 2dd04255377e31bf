#include <gtest/gtest.h>

#include <filesystem>

#include "frame/FrameState.h"
#include "frame/dialogs/dlg.h"
#include "frame/screens/room_goto.h"
#include "frame/screens/room_numbers.h"
#include "frame/screens/swap_room.h"
#include "runtime/gfx/Renderer.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

// The whole game on the real renderer (offscreen) and the built data, as a player sees it.
// The screenshots land in screenshots/ beside the test, for people to look at.
class Screens : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories("screenshots"); }
  void boot(int os) {
    support::GameOptions o;
    o.os = os;
    o.built_data = true;
    o.graphics = true;
    o.first_room = room::start_room;
    game = std::make_unique<support::GameHarness>(o);
    h = &game->h();
  }
  rt::Image window() { return rt::renderer(h->world()).read_window(); }
  void shoot(const std::string& name) { ASSERT_TRUE(h->screenshot("screenshots/" + name + ".png")); }
  static int brightness(std::uint32_t rgba) {
    return ((rgba >> 24) & 255) + ((rgba >> 16) & 255) + ((rgba >> 8) & 255);
  }
  std::unique_ptr<support::GameHarness> game;
  rt::Harness* h = nullptr;
};

TEST_F(Screens, SplashOnWhiteThenTheMenuFadesInOverWhite) {
  boot(rt::kOsIos);
  h->step(45);
  shoot("start_room_splash");
  auto splash = window();
  EXPECT_EQ(splash.pixel(5, 5), 0xFFFFFFFFu);
  EXPECT_NE(splash.pixel(400, 410), 0xFFFFFFFFu);  // the splash's hill

  ASSERT_TRUE(h->step_until([&] { return h->world().exists<swap_room>(); }, 400));
  h->step(5);  // five of the ten draws: half way
  shoot("cross_fade_half_way");
  auto half = window();
  ASSERT_TRUE(h->step_until([&] { return !h->world().exists<swap_room>(); }, 20));
  h->step();
  shoot("menu_background");
  auto menu = window();
  // Half way, the sky is between the white it fades from and its own blue.
  int white = brightness(0xFFFFFFFF), sky = brightness(menu.pixel(100, 200)),
      mid = brightness(half.pixel(100, 200));
  EXPECT_LT(sky, white - 60);
  EXPECT_GT(mid, sky + 20);
  EXPECT_LT(mid, white - 20);
}

TEST_F(Screens, ExitDialogOverTheMenuBackground) {
  boot(rt::kOsDesktop);
  ASSERT_TRUE(
      h->step_until([&] { return h->world().room() == room::menu && !h->world().exists<swap_room>(); }, 60));
  h->step();
  auto before = window();
  h->back_key();
  h->step(2);
  ASSERT_TRUE(h->world().exists<dlg>());
  shoot("exit_dialog_over_menu");
  auto with_dialog = window();
  // The veil darkens the screen around the frame; the frame itself is bright.
  EXPECT_LT(brightness(with_dialog.pixel(20, 20)), brightness(before.pixel(20, 20)) / 2);
  EXPECT_GT(brightness(with_dialog.pixel(512, 200)), brightness(with_dialog.pixel(20, 20)));
}

TEST_F(Screens, SlideHalfWay) {
  boot(rt::kOsDesktop);
  ASSERT_TRUE(
      h->step_until([&] { return h->world().room() == room::menu && !h->world().exists<swap_room>(); }, 60));
  room_goto_ext(h->world(), room::scroll_test, kSlide, true);
  ASSERT_TRUE(h->step_until([&] { return h->world().exists<swap_room>(); }, 5));
  h->step(16);
  shoot("slide_half_way");
  h->step(40);
  EXPECT_EQ(h->world().room(), room::scroll_test);
  EXPECT_FALSE(h->world().exists<swap_room>());
}

}  // namespace
}  // namespace frame::test
