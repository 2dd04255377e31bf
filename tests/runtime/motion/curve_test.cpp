/*
 * Checks how curves are read from JSON, what value they give between and beyond their points, and
 * how they are looked up by name. The Curve tests go from text through parsed() and need no world;
 * the library test writes files into a temporary data root and gives that to a Harness. Bad input
 * shows up in two ways: Curve::parse returns nothing and fills in an error, while curve() logs a
 * line and hands back a curve that is 1.
 */
#include <gtest/gtest.h>

#include "runtime/harness/Harness.h"
#include "runtime/harness/TempDir.h"
#include "runtime/motion/CurveLibrary.h"
#include "runtime/storage/Files.h"

namespace rt::test {
namespace {

// For texts expected to be good. A refusal marks the test as failed but lets it run on, and
// value_or keeps it from reading an empty optional. The text must be valid JSON, since
// nlohmann::json::parse throws otherwise.
Curve parsed(const char* text) {
  std::string error;
  auto curve = Curve::parse(nlohmann::json::parse(text), &error);
  EXPECT_TRUE(curve) << error;
  return curve.value_or(Curve());
}

TEST(Curve, ParsesGoodFormsAndRefusesBadOnes) {
  const struct {
    const char* text;
    bool good;
  } cases[] = {
      {R"({"points": [{"t": 0, "value": 2}]})", true},
      {R"({"interpolation": "smooth", "points": [{"t": 0, "value": 0}, {"t": 1, "value": 1}]})", true},
      {R"({"interpolation": "linear", "points": [{"t": 0.2, "value": -3}, {"t": 0.7, "value": 5}]})", true},
      {R"({"points": []})", false},
      {R"({"interpolation": "cubic", "points": [{"t": 0, "value": 1}]})", false},
      {R"({"points": [{"t": 0.5, "value": 1}, {"t": 0.5, "value": 2}]})", false},
      {R"({"points": [{"t": 0.6, "value": 1}, {"t": 0.2, "value": 2}]})", false},
      {R"({"points": [{"t": 1.5, "value": 1}]})", false},
      {R"({"points": [{"t": 0, "value": "fast"}]})", false},
      {R"({"points": [{"t": 0}]})", false},
      {R"([0, 1])", false},
  };
  for (const auto& c : cases) {
    // A new string for each row, so an error from one row cannot count for the next.
    std::string error;
    EXPECT_EQ(Curve::parse(nlohmann::json::parse(c.text), &error).has_value(), c.good) << c.text;
    EXPECT_EQ(error.empty(), c.good) << c.text;
  }
}

TEST(Curve, LinearValuesHoldTheEndsBeyondThePoints) {
  Curve c =
      parsed(R"({"points": [{"t": 0.2, "value": 1}, {"t": 0.6, "value": 0.2}, {"t": 1, "value": 0.6}]})");
  // Halfway between two points gives the mean of their values: 0.4 lies midway from 0.2 to 0.6, so
  // (1 + 0.2) / 2 = 0.6. Before the first point and after the last, the nearest end's value holds.
  const std::pair<double, double> cases[] = {{-1, 1},    {0, 1},     {0.2, 1}, {0.4, 0.6},
                                             {0.6, 0.2}, {0.8, 0.4}, {1, 0.6}, {7, 0.6}};
  for (auto [t, v] : cases) EXPECT_NEAR(c.value(t), v, 1e-12) << "t " << t;
  EXPECT_EQ(c.value(std::nan("")), 1) << "a NaN t gives a finite value";
}

TEST(Curve, SmoothPassesThroughItsPointsWithoutOvershooting) {
  Curve c = parsed(R"({"interpolation": "smooth", "points": [{"t": 0, "value": 1}, {"t": 0.3, "value": 1},
      {"t": 0.5, "value": 0.3}, {"t": 0.8, "value": 0.5}, {"t": 1, "value": 0.5}]})");
  for (const auto& p : c.points()) EXPECT_NEAR(c.value(p.t), p.value, 1e-12);
  double previous = c.value(0.3);
  for (double t = 0.3; t <= 0.5; t += 0.01) {
    const double v = c.value(t);
    EXPECT_LE(v, previous + 1e-12) << "falls all the way between two falling points, t " << t;
    previous = v;
  }
  // 0.3 and 1 are the lowest and highest point values, so leaving this band would be an overshoot.
  // The flat stretch before the fall is where a plain spline would tend to rise above 1.
  for (double t = 0; t <= 1; t += 0.01) {
    EXPECT_GE(c.value(t), 0.3 - 1e-12) << t;
    EXPECT_LE(c.value(t), 1 + 1e-12) << t;
  }
  EXPECT_NE(c.value(0.4), 0.65) << "not a straight line";
}

TEST(CurveLibrary, LoadsListedCurvesAndFallsBackToOneWithALogLine) {
  TempDir data;
  std::filesystem::create_directories(data.path() / "curves");
  write_text_file(data.path() / "assets.json", R"({"curves": [
      {"name": "curve_enemy_speed", "file": "curves/enemy_speed.json"},
      {"name": "curve_broken", "file": "curves/broken.json"},
      {"name": "curve_escape", "file": "../escape.json"}]})");
  write_text_file(data.path() / "curves/enemy_speed.json",
                  R"({"points": [{"t": 0, "value": 0.5}, {"t": 1, "value": 1.5}]})");
  write_text_file(data.path() / "curves/broken.json", R"({"points": [{"t": 2, "value": 1}]})");
  Harness h(HarnessOptions{.data_root = data.path()});
  World& world = h.world();

  EXPECT_DOUBLE_EQ(curve(world, "curve_enemy_speed").value(0.5), 1.0);
  // Equal addresses show that both calls return the same stored curve, not a new one.
  EXPECT_EQ(&curve(world, "curve_enemy_speed"), &curve(world, "curve_enemy_speed")) << "read once";
  for (const char* name : {"curve_broken", "curve_escape", "curve_missing"}) {
    EXPECT_EQ(curve(world, name).value(0.3), 1) << name;
    // A second lookup of the same bad name, which must add no log line: three names, six or more
    // lookups, three lines.
    curve(world, name);
  }
  EXPECT_EQ(world.log().lines_starting_with("curve: ").size(), 3u);
  EXPECT_TRUE(world.log().contains("curve: curves/broken.json: a point's t is outside 0..1, using 1"));
}

}  // namespace
}  // namespace rt::test
