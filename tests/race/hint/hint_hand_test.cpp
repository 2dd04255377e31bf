// The pedal's hint hand in a race, frame by frame as a child sees it, and the hand's drag mode.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frame/touch/mtObj.h"
#include "race/RaceHarness.h"
#include "race/hint/helper_path_builder.h"
#include "race/hint/hnd.h"
#include "race/hud/pedal.h"
#include "runtime/motion/PathFollower.h"

namespace race::test {
namespace {

class HintHand : public ::testing::Test {
 protected:
  HintHand() {
    link_stand_in_cars(g.world());
    g.enter_race(0, 0);
    g.h().step();
    gas = g.world().first<pedal>();
  }
  hnd* hand() { return g.world().first<hnd>(); }
  // Frames stepped until a hand shows (or stops showing, when gone is true).
  int frames_until(bool present, int limit = 1000) {
    int n = 0;
    while (n < limit && (hand() != nullptr) != present) {
      g.h().step();
      ++n;
    }
    return n;
  }
  int three_seconds() { return 3 * g.world().fps(); }
  RaceHarness g;
  pedal* gas = nullptr;
};

struct Look {
  int frame;
  double size;
  double alpha;
};

TEST_F(HintHand, LeftAloneItPressesHoldsLetsGoFadesAndComesBackEveryThreeSeconds) {
  ASSERT_TRUE(gas);
  // One frame of the race has run already.
  EXPECT_EQ(frames_until(true), three_seconds() - 1);
  for (int round = 0; round < 2; ++round) {
    std::vector<Look> seen;
    while (hnd* h = hand()) {
      // Mirrored both ways above the pedal, and it stays so while it shrinks and grows.
      EXPECT_LT(h->image_xscale, 0);
      EXPECT_LT(h->image_yscale, 0);
      EXPECT_DOUBLE_EQ(h->image_xscale, h->image_yscale);
      EXPECT_DOUBLE_EQ(h->y, gas->y - 175);
      seen.push_back({h->shown_frame(), std::abs(h->image_xscale), h->image_alpha});
      g.h().step();
    }
    ASSERT_GE(seen.size(), 20u);
    EXPECT_LT(seen.size(), 30u);
    // Two frames down to 0.9, a hold of 10, two frames back to 1, ten frames of fading.
    std::vector<double> sizes;
    int pressed = 0, faded = 0;
    for (const Look& l : seen) {
      if (sizes.empty() || std::abs(sizes.back() - l.size) > 1e-9) sizes.push_back(l.size);
      if (l.frame == 1) ++pressed;
      if (l.alpha < 1) ++faded;
    }
    const std::vector<double> expected{1, 0.95, 0.9, 0.95, 1};
    ASSERT_EQ(sizes.size(), expected.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_DOUBLE_EQ(sizes[i], expected[i]) << i;
    EXPECT_GE(pressed, 11);  // pressing down and the hold
    EXPECT_EQ(faded, 10);
    EXPECT_EQ(seen.back().frame, 0);
    EXPECT_DOUBLE_EQ(seen.back().size, 1);
    EXPECT_NEAR(seen.back().alpha, 0, 1e-9);
    EXPECT_EQ(frames_until(true), three_seconds());
  }
}

TEST_F(HintHand, APressRemovesTheHandAtOnceAndNoneComesWhileThePedalIsHeld) {
  frames_until(true);
  g.h().step(3);
  ASSERT_TRUE(hand());
  EXPECT_EQ(hand()->shown_frame(), 1);
  gas->touch_down();
  EXPECT_FALSE(g.world().exists<hnd>());
  g.h().step(600);
  EXPECT_FALSE(g.world().exists<hnd>());
  gas->touch_up_any();
  EXPECT_EQ(frames_until(true), three_seconds());
}

TEST_F(HintHand, PausingRemovesTheHandAndTheNextComesThreeSecondsAfterTheResume) {
  frames_until(true);
  g.h().step(5);
  g.h().back_key();  // pause
  ASSERT_TRUE(g.race().pause);
  EXPECT_FALSE(g.world().exists<hnd>());
  g.h().step(600);
  EXPECT_FALSE(g.world().exists<hnd>());
  g.h().back_key();  // the dialog closes at its next update
  ASSERT_TRUE(g.h().step_until([&] { return !g.race().pause; }, 10));
  EXPECT_NEAR(frames_until(true), three_seconds(), 1);
}

// Something a hand drags: it counts the taps it gets and the user events.
struct Dragged : frame::mtObj {
  int downs = 0, ups = 0, starts = 0;
  void touch_down() override { ++downs; }
  void touch_up_any() override { ++ups; }
  void on_user(int n) override {
    if (n == 4) ++starts;
  }
  void on_draw() override {}
};

TEST_F(HintHand, DragModeCarriesTheObjectAlongAndTapsItAtTheEnd) {
  gas->touch_down();  // no pedal hints in the way
  auto& box = g.world().create<Dragged>(100, 100, 0);
  auto& h = g.world().create<hnd>(100, 100, -50);
  h.type = "drug";
  h.has_end_point = true;
  h.end_point = {400, 300};
  h.drug_obj = box.id();
  h.start_path_ev = 4;
  const double hand_depth = h.depth;  // the hand is gone at the end
  int frames = 0;
  bool behind = false;
  while (g.world().exists<hnd>() && frames < 400) {
    g.h().step();
    ++frames;
    if (box.depth == hand_depth + 1) behind = true;
  }
  EXPECT_LT(frames, 400);
  EXPECT_EQ(box.starts, 1);
  EXPECT_EQ(box.downs, 1);
  EXPECT_EQ(box.ups, 1);
  EXPECT_TRUE(behind);
  EXPECT_NEAR(box.x, 400, 1);
  EXPECT_NEAR(box.y, 300, 1);
  EXPECT_FALSE(rt::path_follower(box));
}

TEST_F(HintHand, DragModeWithoutAnEndPointOnlyLetsGoAndACancelOffTheEndRemovesIt) {
  gas->touch_down();
  auto& lone = g.world().create<hnd>(100, 100, -50);
  lone.type = "drug";
  EXPECT_TRUE(g.h().step_until([&] { return !g.world().exists<hnd>(); }, 100));
  auto& box = g.world().create<Dragged>(100, 100, 0);
  auto& h = g.world().create<hnd>(100, 100, -50);
  h.type = "drug";
  h.has_end_point = true;
  h.end_point = {400, 300};
  h.drug_obj = box.id();
  g.h().step(8);
  ASSERT_TRUE(rt::path_follower(box));
  h.user_event(0);
  g.h().step();
  EXPECT_FALSE(g.world().exists<hnd>());
  EXPECT_FALSE(rt::path_follower(box));
  EXPECT_EQ(box.downs, 0);
}

TEST_F(HintHand, ThePathRecorderKeepsPointsTenPixelsApartAndLogsThePathTwiceOnLettingGo) {
  auto& rec = g.world().create<helper_path_builder>(0, 0, -100);
  const rt::InstanceId id = rec.id();
  g.h().press(0, 100, 100);
  g.h().step();
  ASSERT_TRUE(rec.recording());
  for (int px = 104; px <= 160; px += 4) {
    g.h().move(0, px, 100);
    g.h().step();
  }
  const auto& pts = rec.points();
  ASSERT_GE(pts.size(), 4u);
  ASSERT_LT(pts.size(), 16u) << "not a point a frame";
  for (std::size_t i = 1; i < pts.size(); ++i)
    EXPECT_GT(std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y), 10);
  // Relative to the first point, the path starts at the origin.
  EXPECT_NE(rec.path_code(pts.front().x, pts.front().y).find("path.add_point(0, 0, 50);\n"), std::string::npos);
  g.h().release(0, 160, 100);
  g.h().step();
  EXPECT_FALSE(g.world().find(id));
  const auto& log = g.world().log();
  EXPECT_EQ(log.lines_starting_with("Local:").size(), 1u);
  EXPECT_EQ(log.lines_starting_with("Global:").size(), 1u);
}

}  // namespace
}  // namespace race::test
