/*
 * Checks how a window is fitted to the game area, how buttons follow the edges of that area, and a
 * few small helpers. setup_view turns the window size into the game size and view origin in the
 * state, and align_ui works from those results, so setup_view has to run first, and again after
 * each change of the window. The helper tests for wrapping, comparing, sound and log lines stand
 * apart from this.
 */
#include <gtest/gtest.h>

#include "frame/buttons/btn.h"
#include "frame/logging.h"
#include "frame/sound/sound.h"
#include "frame/utility.h"
#include "frame/view/align_ui.h"
#include "frame/view/view_fit.h"
#include "support/GameHarness.h"

namespace frame::test {
namespace {

TEST(ViewFit, WindowsOfEveryShape) {
  struct Case {
    // The window's size, which is the input.
    double w, h;
    // The expected game size, view origin and port size, in that order.
    double gw, gh, vx, vy, pw, ph;
  };
  // The base area is 1024 x 575, and extra room is split evenly. At 600 x 300 the width becomes
  // 575 * 2 = 1150 and view_x (1024 - 1150) / 2 = -63. At 900 x 300 it would be 1725 but stops at
  // 1440, and at 500 x 500 the height stops at 800, so the port covers only part of the window:
  // 500 * 800 / 1024 = 390.625. A portrait 360 x 640 is treated as 640 x 360.
  const Case cases[] = {
      {1024, 575, 1024, 575, 0, 0, 1024, 575},
      {640, 360, 1024, 576, 0, -0.5, 640, 360},
      {360, 640, 1024, 576, 0, -0.5, 640, 360},
      {800, 600, 1024, 768, 0, -96.5, 800, 600},
      {600, 300, 1150, 575, -63, 0, 600, 300},
      {500, 500, 1024, 800, 0, -112.5, 500, 390.625},
      {900, 300, 1440, 575, -208, 0, 300 * 1440 / 575.0, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    support::GameHarness g;
    g.platform.window_w = static_cast<int>(c.w);
    g.platform.window_h = static_cast<int>(c.h);
    setup_view(g.world());
    const auto& s = g.state();
    EXPECT_NEAR(s.game_width, c.gw, 1e-9);
    EXPECT_NEAR(s.game_height, c.gh, 1e-9);
    EXPECT_NEAR(s.view_x, c.vx, 1e-9);
    EXPECT_NEAR(s.view_y, c.vy, 1e-9);
    EXPECT_NEAR(s.view_x_2, c.vx + c.gw, 1e-9);
    EXPECT_NEAR(s.view_y_2, c.vy + c.gh, 1e-9);
    const auto& v = g.world().view();
    EXPECT_NEAR(v.port_w, c.pw, 1e-9);
    EXPECT_NEAR(v.port_h, c.ph, 1e-9);
    EXPECT_EQ(v.gui_w, s.game_width);
    EXPECT_EQ(v.camera_x, s.view_x);
    EXPECT_EQ(v.camera_h, s.game_height);
  }
  support::GameHarness g;
  g.platform.window_w = 0;
  g.platform.window_h = 600;
  // None of the cases above yields this width, so any rewrite of the state would be noticed.
  g.state().game_width = 1300;
  setup_view(g.world());
  EXPECT_EQ(g.state().game_width, 1300);  // a window without area changes nothing
}

// Buttons keep their distance to the edge nearest them; centred ones stay centred.
TEST(AlignUi, CornersFollowTheEdgesOfAWiderOrTallerScreen) {
  support::GameHarness g;
  g.platform.window_w = 900;
  g.platform.window_h = 300;  // 1440 x 575, view_x -208
  setup_view(g.world());
  g.add_room(50, "rm_test");
  g.enter(50);
  auto& left = g.world().create<btn>(60, 60);
  auto& right = g.world().create<btn>(964, 515);
  auto& centre = g.world().create<btn>(512, 300);
  for (btn* b : {&left, &right, &centre}) align_ui(*b, 0);
  EXPECT_DOUBLE_EQ(left.x, 60 - 208);
  EXPECT_DOUBLE_EQ(left.y, 60);
  // The button stays 60 from the right edge: that edge moves from 1024 to -208 + 1440 = 1232, and
  // 1232 - 1172 = 60.
  EXPECT_DOUBLE_EQ(right.x, 964 + 208);
  EXPECT_DOUBLE_EQ(centre.x, 512);
  align_ui(left, 0);  // aligning again does not drift
  EXPECT_DOUBLE_EQ(left.x, 60 - 208);

  g.platform.window_w = 800;
  g.platform.window_h = 600;  // 1024 x 768, view_y -96.5
  setup_view(g.world());
  // The button stands at 1172 by now. Getting 964 again shows that alignment starts from its
  // original place and not from its current one.
  align_ui(right, 0);
  EXPECT_DOUBLE_EQ(right.x, 964);
  EXPECT_DOUBLE_EQ(right.y, 515 + 96.5);
}

TEST(Utilities, WrapAndOneOf) {
  // The upper bound is included, so wrap(v, 2) cycles through 0, 1 and 2 with a period of 3: -1
  // gives 2, while 3 and -3 both give 0.
  EXPECT_EQ(wrap(-1, 2), 2);
  EXPECT_EQ(wrap(3, 2), 0);
  EXPECT_EQ(wrap(-3, 2), 0);
  EXPECT_EQ(wrap(1, 2), 1);
  EXPECT_EQ(wrap(13, 13), 13);
  EXPECT_TRUE(equals_to_oneof(14, 11, 14));
  EXPECT_FALSE(equals_to_oneof(12, 11, 14));
  EXPECT_TRUE(
      equals_to_oneof(std::string("obj_sp_box"), std::string("obj_sp_barrel"), std::string("obj_sp_box")));
  double tenth_sum = 0;
  for (int i = 0; i < 10; ++i) tenth_sum += 0.1;
  // Ten additions of 0.1 end slightly below 1.0 in binary floating point, so this holds only if
  // the comparison allows a small tolerance.
  EXPECT_TRUE(equals_to_oneof(tenth_sum, 1.0));
}

TEST(Utilities, SoundsFollowTheTwoSwitches) {
  support::GameHarness g;
  auto& w = g.world();
  g.state().sound = 0;
  EXPECT_EQ(snd(w, 12, 1, 1), kNoSound);
  EXPECT_EQ(snd(w, 8), kNoSound);
  g.state().sound = 1;
  g.state().music = 0;
  // With music off and sound on, this call stays silent while the three below still play.
  EXPECT_EQ(snd(w, 12, 1, 1), kNoSound);
  EXPECT_NE(snd(w, 8), kNoSound);
  EXPECT_NE(snd(w, 17, 1), kNoSound);
  EXPECT_NE(snd(w, 3, 0, 10, true), kNoSound);
  // The refused calls never reach the platform. Entry 0 is therefore the plain snd(w, 8), which
  // shows the default priority of 10 and no loop, and entry 1 is the looped sound 17.
  ASSERT_EQ(g.platform.played.size(), 3u);
  EXPECT_EQ(g.platform.played[0].priority, 10);
  EXPECT_FALSE(g.platform.played[0].loop);
  EXPECT_TRUE(g.platform.played[1].loop);
  EXPECT_EQ(g.state().sound_session.size(), 1u);  // only the queued form joins the session
}

TEST(Utilities, DebugLines) {
  support::GameHarness g;
  EXPECT_EQ(ssd(g.world(), "hello", 2), 1);
  ssd(g.world(), nlohmann::json::array({1, "a"}));
  dlog(g.world(), {"one", 2});
  const auto& lines = g.log().history();
  ASSERT_GE(lines.size(), 4u);
  // Takes just the last four lines, since the harness may have logged others before. Level 2 puts
  // eight equals signs in front, leaving the level out gives four, and dlog writes one line per
  // item.
  std::vector<std::string> last(lines.end() - 4, lines.end());
  EXPECT_EQ(last, (std::vector<std::string>{"========hello", "====[1,\"a\"]", "one", "2"}));
}

}  // namespace
}  // namespace frame::test
