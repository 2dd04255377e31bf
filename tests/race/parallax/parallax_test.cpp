// The scrolling landscape behind a race, on the built pictures, as the race room places it:
// which rows a season's map gets, how they follow the camera, and what a replay keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "race/RaceHarness.h"
#include "race/parallax/paralax_controller.h"

namespace race::test {
namespace {

// Enters races on the fake platform, puts the camera where a case wants it, steps one frame and
// compares the pictures the platform recorded, and the controller's own rows, with worked-out
// positions and sprites. start() has to come before frame_of(), which picks a row's pictures out
// of the frame by the sprite numbers the running race gave it. The same fixture is built for the
// desktop, where a replay loads new pictures, and for Android, where it keeps them.
constexpr int kSummer = 0, kWinter = 1, kAutumn = 2;
constexpr int kWidth = 1024, kHeight = 800;

class Parallax : public ::testing::Test {
 protected:
  // The sizes are given before the first race is entered, so the rows start() builds already find
  // pictures of a known width. Positions are checked against these numbers, with a picture's x and
  // y taken as its centre.
  explicit Parallax(int os = rt::kOsDesktop) : g(false, os) {
    link_stand_in_cars(g.world());
    for (const char* name : {"background_0.png", "background_1.png", "foreground_0.png", "middle_0.png",
                             "middle_1.png", "hill_0.png", "hill_1.png"})
      g.platform().sizes[name] = support::FakePlatform::box(kWidth, kHeight);
    for (const char* name : {"bg_summer.png", "bg_winter.png", "bg_autumn.png"})
      g.platform().sizes[name] = support::FakePlatform::box(1440, 810);
  }
  // The controller belongs to the room, so a test that restarts the room or enters another race
  // has to fetch it again and copy beforehand what it wants to compare.
  paralax_controller& start(int season, int map) {
    g.enter_race(season, map);
    g.h().step(3);
    auto* c = g.world().first<paralax_controller>();
    EXPECT_TRUE(c);
    return *c;
  }
  rt::View& view() { return g.world().view(); }
  // One frame with the camera at (x, y): the pictures of a row as drawn, left to right.
  std::vector<support::FakePlatform::Drawn> frame_of(const parallax_layer& layer, double x, double y) {
    view().camera_x = x;
    view().camera_y = y;
    g.platform().drawn.clear();
    g.h().step();
    std::vector<support::FakePlatform::Drawn> row;
    for (const auto& d : g.platform().drawn)
      if (std::count(layer.sprites.begin(), layer.sprites.end(), d.sprite)) row.push_back(d);
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    return row;
  }
  // Where the row stands on screen, within one picture's width.
  double screen_phase(const parallax_layer& layer, double x, double y) {
    const auto row = frame_of(layer, x, y);
    EXPECT_FALSE(row.empty());
    // The first picture may stand left of the camera, and fmod keeps the sign, so ten widths are
    // added first: -300 becomes 9940, and 9940 modulo 1024 is 724. The phase stays the same when
    // another picture, a whole width away, becomes the leftmost.
    return row.empty() ? 0 : std::fmod(row.front().x - x + 10 * kWidth, kWidth);
  }
  RaceHarness g;
};

// Folds a difference of phases into the range from -512 up to 512, so a row that wrapped between
// two frames still shows its short move. Both -100 and 924 come out as -100: adding 10.5 widths
// and taking the remainder gives 412, less half a width.
double wrapped(double d) {
  d = std::fmod(d + 10.5 * kWidth, kWidth) - kWidth / 2.0;
  return d;
}

// screen_share is what is left of 1 after xspeed: a row with xspeed 0.9 goes 900 px along with a
// camera that moves 1000, and so slides back 100 px on screen.
struct SpeedCase {
  int season, map, layer;
  double xspeed, screen_share;
};

TEST_F(Parallax, RowsCrossTheScreenAtTheirShareOfTheCamerasSpeed) {
  const SpeedCase cases[] = {
      {kSummer, 0, 0, 0.9, 0.1}, {kSummer, 0, 1, 0.79, 0.21}, {kWinter, 1, 0, 0.9, 0.1},
      {kWinter, 1, 1, 0.86, 0.14}, {kAutumn, 3, 2, 0.79, 0.21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "season " << c.season << " map " << c.map << " layer " << c.layer);
    auto& p = start(c.season, c.map);
    ASSERT_GT(p.layers.size(), static_cast<std::size_t>(c.layer));
    const auto& layer = p.layers[c.layer];
    EXPECT_DOUBLE_EQ(layer.xspeed, c.xspeed);
    const double y = view().camera_y;
    const double x0 = view().camera_x;
    double before = screen_phase(layer, x0, y);
    // Several frames forward, as a race does, so the wrap runs between them.
    for (int k = 1; k <= 4; ++k) {
      const double after = screen_phase(layer, x0 + 1000 * k, y);
      // The margin leaves room for a pixel's difference in each move, and comparing with the
      // previous frame, not the first, keeps such pixels from adding up.
      EXPECT_NEAR(wrapped(after - before), wrapped(-1000 * c.screen_share), 1.01);
      before = after;
    }
  }
}

TEST_F(Parallax, FullFollowingRowsKeepTheirHeightOnScreenAndNeverLiftOffTheBottom) {
  auto& p = start(kWinter, 0);
  ASSERT_EQ(p.layers.size(), 3u);
  const double x = view().camera_x, y = view().camera_y;
  // Taken at the camera's starting height as the yardstick: a row with yspeed 1 must stand this
  // far below the view's top at each of the four heights.
  const double far_on_screen = frame_of(p.layers[0], x, y).front().y - y;
  for (double rise : {-400.0, -150.0, 150.0, 400.0}) {
    SCOPED_TRACE(rise);
    EXPECT_NEAR(frame_of(p.layers[0], x, y + rise).front().y - (y + rise), far_on_screen, 1.01);
    // The near row starts 300 px up, so its bottom edge would show: it sits on the view's bottom.
    for (const auto& d : frame_of(p.layers[1], x, y + rise))
      EXPECT_NEAR(d.y + kHeight / 2.0, y + rise + view().camera_h, 1.01);
  }
  for (const auto& layer : p.layers) EXPECT_EQ(layer.yspeed, 1);
}

TEST_F(Parallax, SummersFirstMapHasItsFarHillsTwiceAndAlternatingRisingAndFallingHills) {
  auto& p = start(kSummer, 0);
  EXPECT_EQ(p.list_mode, 0);
  ASSERT_EQ(p.layers.size(), 2u);
  const auto& cache = g.frame_state().sprite_cache;
  const int far = cache.at("_parallax_background_1");
  const int rise = cache.at("down_up_file"), fall = cache.at("up_down_file");
  EXPECT_EQ(p.layers[0].sprites, (std::vector<int>{far, far}));
  EXPECT_EQ(p.layers[1].sprites, (std::vector<int>{rise, fall, rise}));
  EXPECT_EQ(p.layers[0].yspeed, 0.9);
  EXPECT_EQ(p.layers[1].yspeed, 0.9);
  EXPECT_EQ(g.platform().images[far].path, "background_1.png");
  // Far along the road the row still alternates, each hill a picture's width after the last.
  const auto row = frame_of(p.layers[1], view().camera_x + 50000, view().camera_y);
  ASSERT_GE(row.size(), 2u);
  for (std::size_t i = 1; i < row.size(); ++i) {
    EXPECT_NE(row[i].sprite, row[i - 1].sprite);
    EXPECT_DOUBLE_EQ(row[i].x - row[i - 1].x, kWidth);
  }
  // The row must leave no gap at either side of the view: the first picture's left edge is at or
  // before the view's left, the last one's right edge at or past its right.
  EXPECT_LE(row.front().x - kWidth / 2.0, view().camera_x);
  EXPECT_GE(row.back().x + kWidth / 2.0, view().camera_x + view().camera_w);
}

struct SetCase {
  int season, map, set;
  double offset;
};

TEST_F(Parallax, EachSeasonsMapTakesItsSetAndLowersTheFarRowByItsOffset) {
  const SetCase cases[] = {
      {kWinter, 0, 1, 60}, {kWinter, 1, 2, 120}, {kWinter, 2, 3, -40}, {kWinter, 3, 4, 80},
      {kAutumn, 0, 1, 30}, {kAutumn, 2, 3, 100}, {kSummer, 1, 2, 0},  {kSummer, 3, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "season " << c.season << " map " << c.map);
    auto& p = start(c.season, c.map);
    EXPECT_EQ(p.set_number, c.set);
    EXPECT_EQ(p.list_mode, 1);
    ASSERT_EQ(p.layers.size(), 3u);
    // The height the three rows are measured from. y grows downward, so an offset of 120 lowers
    // the far row and -40 raises it, while the second row stands 300 px above the middle in each
    // case.
    const double mid = p.ystart + g.frame_state().game_height / 2;
    EXPECT_EQ(p.layers[0].pos_y, mid + c.offset);
    EXPECT_EQ(p.layers[1].pos_y, mid - 300);
    EXPECT_EQ(p.layers[2].pos_y, mid);
    EXPECT_EQ(p.layers[0].xspeed, 0.9);
    EXPECT_EQ(p.layers[1].xspeed, 0.86);
  }
}

TEST_F(Parallax, WintersSixthMapBorrowsSetTwoThreeOrFourWithThatSetsOffset) {
  const std::map<int, double> offsets{{2, 120}, {3, -40}, {4, 80}};
  std::set<int> seen;
  // The set is drawn anew for each race, so races are run until all three have come up. With even
  // odds, thirty races would miss one of them about once in 64,000 runs.
  for (int race = 0; race < 30 && seen.size() < 3; ++race) {
    auto& p = start(kWinter, 5);
    ASSERT_TRUE(offsets.count(p.set_number)) << p.set_number;
    seen.insert(p.set_number);
    EXPECT_EQ(p.layers[0].pos_y, p.ystart + g.frame_state().game_height / 2 + offsets.at(p.set_number));
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Parallax, TheMiddleRowRepeatsItsPicturesInListingOrderSpacedByTheFirstsWidth) {
  auto& p = start(kAutumn, 1);
  const auto& cache = g.frame_state().sprite_cache;
  const int a = cache.at("_parallax_middle_0.png"), b = cache.at("_parallax_middle_1.png");
  EXPECT_EQ(p.layers[2].sprites, (std::vector<int>{a, b, a}));
  const double x = view().camera_x + 3000;
  const auto row = frame_of(p.layers[2], x, view().camera_y);
  ASSERT_GE(row.size(), 2u);
  for (std::size_t i = 1; i < row.size(); ++i) {
    EXPECT_EQ(row[i].sprite, row[i - 1].sprite == a ? b : a);
    EXPECT_DOUBLE_EQ(row[i].x - row[i - 1].x, kWidth);
  }
  // Only what reaches into the view is drawn.
  EXPECT_GE(row.front().x + kWidth / 2.0, x);
  EXPECT_LT(row.back().x - kWidth / 2.0, x + view().camera_w);
}

TEST_F(Parallax, TheSkyFillsTheViewFromItsCentre) {
  start(kAutumn, 0);
  const int sky = g.frame_state().sprite_cache.at("bg_autumn");
  frame_of({}, view().camera_x, view().camera_y);
  auto it = std::find_if(g.platform().drawn.begin(), g.platform().drawn.end(),
                         [&](const auto& d) { return d.sprite == sky; });
  ASSERT_NE(it, g.platform().drawn.end());
  EXPECT_EQ(it, g.platform().drawn.begin()) << "the sky is drawn first";
  EXPECT_DOUBLE_EQ(it->x, view().camera_x + view().camera_w / 2);
  EXPECT_GE(it->xscale * 1440, view().camera_w);
  EXPECT_GE(it->yscale * 810, view().camera_h);
}

TEST_F(Parallax, OnTheDesktopAReplayLoadsItsPicturesAnew) {
  auto& first = start(kSummer, 0);
  const auto before = first.layers[1].sprites;
  g.world().restart_room();
  g.h().step(3);
  auto* again = g.world().first<paralax_controller>();
  ASSERT_TRUE(again);
  for (int sprite : before) EXPECT_FALSE(g.platform().image_exists(sprite));
  for (int sprite : again->layers[1].sprites) EXPECT_TRUE(g.platform().image_exists(sprite));
  // The freed numbers are out of the cache's freeing queue, so a later image given one of
  // them is not freed for it at the next screen change.
  for (int sprite : before)
    EXPECT_EQ(std::count(g.frame_state().load_res.begin(), g.frame_state().load_res.end(), sprite), 0);
}

class ParallaxOnAPhone : public Parallax {
 protected:
  ParallaxOnAPhone() : Parallax(rt::kOsAndroid) {}
};

TEST_F(ParallaxOnAPhone, AReplayKeepsTheHillsAndTheSetPicturesItShares) {
  auto& first = start(kSummer, 0);
  const auto hills = first.layers[1].sprites;
  g.world().restart_room();
  g.h().step(3);
  EXPECT_EQ(g.world().first<paralax_controller>()->layers[1].sprites, hills);
  // Every set's pictures share their file names, so the sixth map keeps the first set it drew.
  const auto first_set = start(kWinter, 5).layers;
  for (int race = 0; race < 6; ++race) {
    g.world().restart_room();
    g.h().step(3);
    const auto& layers = g.world().first<paralax_controller>()->layers;
    // If a replay loaded the pictures of a newly drawn set, the rows would soon differ: with even
    // odds, six fresh draws would all match the first only once in 729.
    for (std::size_t k = 0; k < layers.size(); ++k) EXPECT_EQ(layers[k].sprites, first_set[k].sprites);
  }
}

}  // namespace
}  // namespace race::test
