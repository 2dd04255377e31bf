/*
 * Loads the JSON source of each season's eight levels, joins the colliding road pieces into one
 * left-to-right line per level, and tests that line and the props against limits in map units.
 * Three of the four tests go through all_tracks(), which reads the files again on each call, and
 * then ask road_y() and climb_deg() about the geometry. The last test looks at the built maps
 * instead. Here y grows downward, so a smaller y is higher.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "race/map/MapFile.h"
#include "runtime/storage/Files.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Each name serves as a directory, as the prefix of the file names in it and as a part of the
// ground textures' names.
const char* const kSeasons[] = {"summer", "winter", "autumn"};
constexpr int kMapsPerSeason = 8;
constexpr double kPlayerStartX = 512;

struct Pt {
  double x, y;
};

// A file that cannot be read is recorded as a failure and gives an empty object, so the caller
// still gets a value.
json load_source(const std::string& season, int n) {
  const fs::path file =
      fs::path(HILLHOP_SOURCE_DIR) / "data/levels" / season / (season + "_" + std::to_string(n) + ".json");
  auto text = rt::read_text_file(file);
  EXPECT_TRUE(text) << file;
  return text ? json::parse(*text) : json::object();
}

// The colliding road of a track in map coordinates, piece after piece.
std::vector<std::vector<Pt>> roads_of(const json& source) {
  std::vector<std::vector<Pt>> roads;
  for (const json& g : source["grounds"]) {
    // Grounds without a "collision" entry count as "none", so scenery adds nothing to the road
    // under test.
    if (g.value("collision", "none") != "roads") continue;
    const double gx = g["position"][0], gy = g["position"][1];
    for (const json& r : g["roads"]) {
      std::vector<Pt> line;
      for (const json& p : r["points"]) line.push_back({gx + p[0].get<double>(), gy + p[1].get<double>()});
      roads.push_back(line);
    }
  }
  // Sorting by the first point lets the source list its grounds in any order. It reads front(), so
  // each road needs at least one point.
  std::sort(roads.begin(), roads.end(),
            [](const auto& a, const auto& b) { return a.front().x < b.front().x; });
  return roads;
}

// Interpolates on the first segment that spans x: on a segment from (0, 0) to (300, -40), x = 150
// gives -20. Outside the road the result is NaN, which makes the range and nearness checks below
// fail instead of passing by accident.
double road_y(const std::vector<Pt>& line, double x) {
  for (std::size_t i = 1; i < line.size(); ++i)
    if (line[i - 1].x <= x && x <= line[i].x && line[i].x > line[i - 1].x)
      return line[i - 1].y + (line[i].y - line[i - 1].y) * (x - line[i - 1].x) / (line[i].x - line[i - 1].x);
  return NAN;
}

// The y difference is taken as a minus b because y points down, so uphill is positive. From (0, 0)
// to (300, -40) it gives about 7.6 degrees.
double climb_deg(Pt a, Pt b) { return std::atan2(a.y - b.y, b.x - a.x) * 180 / std::numbers::pi; }

struct Track {
  std::string name;
  json source;
  std::vector<Pt> road;  // the whole road, gaps and all
  std::vector<std::pair<double, double>> gaps;
};

std::vector<Track> all_tracks() {
  std::vector<Track> tracks;
  for (const char* season : kSeasons)
    for (int n = 0; n < kMapsPerSeason; ++n) {
      Track t{std::string(season) + "_" + std::to_string(n), load_source(season, n), {}, {}};
      for (const auto& line : roads_of(t.source)) {
        if (!t.road.empty()) {
          const Pt end = t.road.back(), start = line.front();
          // Pieces whose ends lie within 0.5 of each other count as joined, and the earlier end
          // point is dropped so that no doubled point leaves a segment of no length. Otherwise
          // both points stay and a gap is recorded, which means a segment of the joined line also
          // spans the gap.
          if (std::hypot(start.x - end.x, start.y - end.y) > 0.5)
            t.gaps.push_back({end.x, start.x});
          else
            t.road.pop_back();
        }
        t.road.insert(t.road.end(), line.begin(), line.end());
      }
      tracks.push_back(std::move(t));
    }
  return tracks;
}

std::vector<json> objects_named(const json& source, const std::string& name) {
  std::vector<json> out;
  for (const json& o : source["objects"])
    if (o["obj_index"] == name) out.push_back(o);
  return out;
}

// With the pedal held and nothing else a car must get from the start to the finish: the road
// always runs to the right, climbs no steeper than a car can, has no corner that a wheel runs
// into and no break unless a springboard throws the car over it.
TEST(Tracks, RoadsCanBeDrivenWithThePedalAlone) {
  for (const Track& t : all_tracks()) {
    // Guards against an unreadable or nearly empty source, for which the loops below would have
    // little or nothing to check.
    ASSERT_GT(t.road.size(), 10u) << t.name;
    const int n = t.source["map"];
    const double limit = n == 0 ? 14 : 31;
    double steepest = 0;
    for (std::size_t i = 1; i < t.road.size(); ++i) {
      const Pt a = t.road[i - 1], b = t.road[i];
      // Equal x fails too, because an upright step is a wall to a wheel. road_y() also relies on
      // this: with x strictly rising, one x has one height.
      ASSERT_GT(b.x, a.x) << t.name << ": the road turns back or stands upright at x " << a.x;
      steepest = std::max(steepest, climb_deg(a, b));
      if (i + 1 < t.road.size()) {
        // Positive when the road turns upward. Going from 10 degrees down to 25 up bends by 35 and
        // fails, while a crest gives a negative bend and passes however sharp it is.
        const double bend = climb_deg(b, t.road[i + 1]) - climb_deg(a, b);
        EXPECT_LT(bend, 30) << t.name << ": a sharp upward corner at x " << b.x;
      }
    }
    EXPECT_LE(steepest, limit) << t.name;
    for (auto [from, to] : t.gaps) {
      bool launched = false;
      // The springboard must lie before the break and less than 800 from it: for a break that
      // starts at x 5000, its position has to be between 4200 and 5000.
      for (const json& s : objects_named(t.source, "obj_sp_springboard"))
        launched |= s["position"][0].get<double>() < from && from - s["position"][0].get<double>() < 800;
      EXPECT_TRUE(launched) << t.name << ": a break in the road from x " << from << " to " << to;
    }
  }
}

TEST(Tracks, PropsStandWhereTheCarMeetsThem) {
  // Wreck tops where a wheel first rolls onto them, relative to the parked car's centre.
  const std::map<std::string, Pt> wreck_edge = {{"spr_orange_car_destroy_full", {-150, 25}},
                                                {"spr_purple_car_full", {-97, 0}}};
  for (const Track& t : all_tracks()) {
    const auto finishes = objects_named(t.source, "obj_sp_finish");
    // An assertion rather than an expectation, since the next line reads element 0.
    ASSERT_EQ(finishes.size(), 1u) << t.name;
    const double fx = finishes[0]["position"][0], fy = finishes[0]["position"][1];
    EXPECT_GT(fx, kPlayerStartX + 5000) << t.name;
    EXPECT_NEAR(road_y(t.road, fx), fy, 2) << t.name;
    EXPECT_GT(t.road.back().x - fx, 2500) << t.name << ": no room to roll out after the finish";
    for (const json& s : objects_named(t.source, "obj_sp_springboard")) {
      const double sx = s["position"][0], sy = s["position"][1];
      // Samples the road every 10 units under the whole board, from 171 left of its centre to 169
      // right of it. The road has to stay within 2 of the height 55 below the centre, so the board
      // needs level ground.
      for (double x = sx - 171; x <= sx + 172; x += 10)
        EXPECT_NEAR(road_y(t.road, x), sy + 55, 2) << t.name << " springboard at " << sx;
    }
    for (const json& s : objects_named(t.source, "obj_sp_springboard_backward")) {
      // Its upright back must sit against a ledge as high as its top.
      const double sx = s["position"][0], sy = s["position"][1];
      // The road on the left is 56 above the centre and on the right 55 below it, a ledge of 111
      // in all.
      EXPECT_NEAR(road_y(t.road, sx - 172), sy - 56, 2) << t.name << " backward springboard at " << sx;
      EXPECT_NEAR(road_y(t.road, sx + 172), sy + 55, 2) << t.name << " backward springboard at " << sx;
    }
    for (const json& c : objects_named(t.source, "obj_sp_car")) {
      // at() throws for a sprite that is not in the table, so a new kind of wreck needs its edge
      // added there first.
      const Pt edge = wreck_edge.at(c["sprite"]);
      const double x = c["position"][0].get<double>() + edge.x, y = c["position"][1].get<double>() + edge.y;
      // Looks at the road 5 units before the edge. A purple wreck at (1000, 300) has its edge at
      // (903, 300), so the road at x 898 must be within 6 of 300.
      EXPECT_NEAR(road_y(t.road, x - 5), y, 6) << t.name << ": a step onto the parked car at " << x;
    }
    for (const char* kind : {"obj_sp_coin", "obj_sp_nitro_can", "obj_sp_water_bottle", "obj_sp_mud"})
      for (const json& o : objects_named(t.source, kind)) {
        // Road minus prop is positive when the prop hangs over the road, because y points down.
        const double above = road_y(t.road, o["position"][0]) - o["position"][1].get<double>();
        EXPECT_TRUE(above > 0 && above < 320) << t.name << ": " << kind << " at x " << o["position"][0];
      }
  }
}

// Something other than coins comes along every so often from the start to the finish, and the
// seasons are not one layout in three colours: winter's mountains rise and fall the most.
TEST(Tracks, PropsComeAlongTheWholeTrackAndEachSeasonHasItsOwnLand) {
  std::map<std::string, double> height_spread;
  for (const Track& t : all_tracks()) {
    const double finish = objects_named(t.source, "obj_sp_finish").at(0)["position"][0];
    // Seeding the list with a point 1000 past the start and with the finish makes the stretches
    // before the first prop and after the last one count as well.
    std::vector<double> xs = {kPlayerStartX + 1000.0, finish};
    for (const json& o : t.source["objects"])
      if (o["obj_index"] != "obj_sp_coin" && o["obj_index"] != "obj_sp_finish") xs.push_back(o["position"][0]);
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 1; i < xs.size(); ++i)
      EXPECT_LT(xs[i] - xs[i - 1], 4000) << t.name << ": only coins from x " << xs[i - 1] << " to " << xs[i];
    const auto [low, high] = std::minmax_element(t.road.begin(), t.road.end(),
                                                 [](Pt a, Pt b) { return a.y < b.y; });
    // Each level adds an eighth of its height range, so the sum is the season's average. The key
    // is the season written inside the source, not the one in the file name.
    height_spread[t.source["season"]] += (high->y - low->y) / kMapsPerSeason;
  }
  EXPECT_GT(height_spread["winter"], 1.5 * height_spread["summer"]);
  EXPECT_GT(height_spread["winter"], 1.5 * height_spread["autumn"]);
}

TEST(Tracks, EverySeasonHasItsEightBuiltMaps) {
  for (const char* season : kSeasons) {
    int listed = 0;
    // Counts upward until the first missing number, so a hole in the numbering shortens the count
    // and a ninth map lengthens it; either fails the comparison below.
    while (rt::file_exists(fs::path(HILLHOP_BUILD_DATA_DIR) / "maps" / season /
                           (std::string(season) + "_" + std::to_string(listed) + ".txt")))
      ++listed;
    EXPECT_EQ(listed, kMapsPerSeason) << season;
    for (int n = 0; n < listed; ++n) {
      const std::string name = std::string(season) + "_" + std::to_string(n);
      auto read = race::MapFile::read(fs::path(HILLHOP_BUILD_DATA_DIR) / "maps" / season / (name + ".txt"));
      ASSERT_TRUE(read) << read.error;
      for (const json& g : read.map->root()["grounds"])
        EXPECT_NE(g["spr_tex_name"].get<std::string>().find(season), std::string::npos) << name;
    }
  }
}

}  // namespace
