#include <gtest/gtest.h>

#include "runtime/core/World.h"
#include "runtime/motion/PathFollower.h"
#include "runtime/motion/PathMotion.h"

namespace rt::test {
namespace {

// An L: 300 px right, then 400 px down.
Path ell(bool closed = false) { return Path({{0, 0, 100}, {300, 0, 100}, {300, 400, 100}}, closed); }

TEST(Path, LengthAndPositionAlongStraightPaths) {
  const Path open = ell();
  EXPECT_DOUBLE_EQ(open.length(), 700);
  const struct {
    double t, x, y;
  } cases[] = {{0, 0, 0},           {3.0 / 14, 150, 0}, {3.0 / 7, 300, 0},
               {5.0 / 7, 300, 200}, {1, 300, 400},      {2, 300, 400}};
  for (const auto& c : cases) {
    EXPECT_NEAR(open.at(c.t).x, c.x, 1e-9) << c.t;
    EXPECT_NEAR(open.at(c.t).y, c.y, 1e-9) << c.t;
  }
  const Path loop = ell(true);
  EXPECT_DOUBLE_EQ(loop.length(), 1200) << "the closing edge is 500 px";
  EXPECT_NEAR(loop.at(950.0 / 1200).x, 150, 1e-9) << "halfway back along the closing edge";
  EXPECT_NEAR(loop.at(950.0 / 1200).y, 200, 1e-9);
  EXPECT_NEAR(loop.at(1).x, 0, 1e-9);

  EXPECT_EQ(Path().length(), 0);
  EXPECT_EQ(Path({{5, 6, 100}}).at(0.7).x, 5);
}

TEST(Path, SpeedFactorIsInterpolatedAlongTheLine) {
  Path p({{0, 0, 50}, {100, 0, 100}, {200, 0, 40}});
  EXPECT_DOUBLE_EQ(p.at(0.25).speed, 75);
  EXPECT_DOUBLE_EQ(p.at(0.75).speed, 70);
}

TEST(Path, SmoothPathsRoundCornersButKeepTheirEnds) {
  Path p = ell();
  p.set_smooth(true);
  EXPECT_NEAR(p.at(0).x, 0, 1e-9);
  EXPECT_NEAR(p.at(1).y, 400, 1e-9);
  EXPECT_LT(p.length(), 700) << "cutting the corner is shorter";
  EXPECT_GT(p.length(), 500);
  // Halfway along, the line passes inside the corner at (300, 0) instead of through it.
  const PathPoint mid = p.at(0.5);
  EXPECT_LT(mid.x, 300 - 1);
  EXPECT_GT(mid.y, 1);
}

// Counts end events and records where the instance stood at each.
struct Walker : Instance {
  int ends = 0;
  std::vector<std::pair<double, double>> at_end;
  void on_path_end() override {
    ++ends;
    at_end.emplace_back(x, y);
  }
};

class Following : public ::testing::Test {
 protected:
  void SetUp() override {
    RoomDef room;
    room.id = 0;
    world.add_room(room);
    world.start_in(0);
    install_motion(world);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.run_frame();
  }
  World world;
};

TEST_F(Following, AnInstanceReachesTheEndOnceAndStopsThere) {
  Walker& w = world.create<Walker>(999, 999);
  path_start(w, ell(), 70, PathEnd::stop, true);  // 700 px at 70 px a frame: ten frames
  EXPECT_EQ(w.x, 0) << "an absolute path starts at its own start";
  frames(1);
  EXPECT_NEAR(w.x, 70, 1e-9);
  frames(8);
  EXPECT_EQ(w.ends, 0);
  frames(1);
  EXPECT_EQ(w.ends, 1) << "the tenth frame arrives";
  EXPECT_NEAR(w.x, 300, 1e-9);
  EXPECT_NEAR(w.y, 400, 1e-9);
  EXPECT_EQ(path_follower(w), nullptr);
  frames(5);
  EXPECT_EQ(w.ends, 1);
  EXPECT_NEAR(w.y, 400, 1e-9);
}

TEST_F(Following, ARelativePathIsCarriedToTheInstance) {
  Walker& w = world.create<Walker>(1000, 50);
  path_start(w, ell(), 100, PathEnd::stop, false);
  EXPECT_EQ(w.x, 1000);
  frames(3);
  EXPECT_NEAR(w.x, 1300, 1e-9);
  EXPECT_NEAR(w.y, 50, 1e-9);
}

TEST_F(Following, EndActionsDecideWhatFollowsTheEnd) {
  const struct {
    PathEnd end;
    double x_after, y_after;  // 12 frames of 100 px on the 700 px L
    int ends;
  } cases[] = {
      {PathEnd::stop, 300, 400, 1},
      {PathEnd::restart, 300, 200, 1},    // the end at 700 px, then 500 px in again
      {PathEnd::continue_, 600, 600, 1},  // from the end, the L again, now starting at (300, 400)
      {PathEnd::reverse, 200, 0, 1},      // 500 px back from the end
  };
  for (const auto& c : cases) {
    Walker& w = world.create<Walker>(0, 0);
    path_start(w, ell(), 100, c.end, true);
    frames(12);
    EXPECT_NEAR(w.x, c.x_after, 1e-9) << static_cast<int>(c.end);
    EXPECT_NEAR(w.y, c.y_after, 1e-9) << static_cast<int>(c.end);
    EXPECT_EQ(w.ends, c.ends) << static_cast<int>(c.end);
    w.destroy();
  }
}

TEST_F(Following, SlowerPointsSlowTheFollower) {
  Walker& w = world.create<Walker>(0, 0);
  path_start(w, Path({{0, 0, 50}, {1000, 0, 50}}), 20, PathEnd::stop, true);
  frames(5);
  EXPECT_NEAR(w.x, 50, 1e-9) << "at 50 % of 20 px a frame";
}

TEST_F(Following, AnEndHandlerMayStartAnotherPathOrDestroyTheInstance) {
  struct Shuttle : Walker {
    void on_path_end() override {
      Walker::on_path_end();
      if (ends == 1)
        path_start(*this, Path({{0, 0}, {0, 100}}), 50, PathEnd::stop, false);
      else
        destroy();
    }
  };
  Shuttle& s = world.create<Shuttle>(0, 0);
  path_start(s, Path({{0, 0}, {100, 0}}), 50, PathEnd::stop, true);
  frames(2);
  EXPECT_EQ(s.ends, 1);
  ASSERT_NE(path_follower(s), nullptr);
  frames(2);
  EXPECT_EQ(world.count<Shuttle>(), 0);
}

// The motion visits its followers as a walk over the instances would: one set on its way by an
// end handler moves in that frame when it comes later in instance order, and one made by the
// handler waits for the next frame.
TEST_F(Following, PathsStartedByAnEndHandlerMoveInInstanceOrder) {
  struct Starter : Walker {
    Instance* later = nullptr;
    Instance* made = nullptr;
    void on_path_end() override {
      Walker::on_path_end();
      path_start(*later, Path({{0, 0}, {1000, 0}}), 10, PathEnd::stop, true);
      made = &world().create<Walker>(0, 0);
      path_start(*made, Path({{0, 0}, {1000, 0}}), 10, PathEnd::stop, true);
    }
  };
  Starter& s = world.create<Starter>(0, 0);
  Walker& later = world.create<Walker>(0, 0);
  s.later = &later;
  path_start(s, Path({{0, 0}, {10, 0}}), 100, PathEnd::stop, true);
  frames(1);
  EXPECT_EQ(s.ends, 1);
  EXPECT_NEAR(later.x, 10, 1e-9);
  ASSERT_NE(s.made, nullptr);
  EXPECT_NEAR(s.made->x, 0, 1e-9);
  frames(1);
  EXPECT_NEAR(later.x, 20, 1e-9);
  EXPECT_NEAR(s.made->x, 10, 1e-9);
}

}  // namespace
}  // namespace rt::test
