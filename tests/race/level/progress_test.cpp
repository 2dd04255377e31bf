/*
 * Checks the rules that decide what is raced next and by whom: progress through seasons and maps,
 * the player's car, and the opponents. Progress and car lists are plain JSON, so no race has to
 * run. An empty object in a car list stands for a car that cannot be raced.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "race/level/race_progress.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"

namespace {

using nlohmann::json;

struct Pair {
  int season, map;
};

// The frontier is the furthest map reached, stored apart from the current map, so replaying an old
// map can move one without the other.
struct FinishCase {
  const char* what;
  Pair finished, frontier_before, frontier_after, current_after;
  bool end_game;
};

// Summer has 5 maps here, the other two seasons 4 each.
const std::vector<int> kMaps = {5, 4, 4};

TEST(FinishTable, MovesTheFrontierOnlyWhenTheFrontierMapWasPlayed) {
  const FinishCase cases[] = {
      {"frontier map", {0, 2}, {0, 2}, {0, 3}, {0, 3}, false},
      {"last of summer opens winter", {0, 4}, {0, 4}, {1, 0}, {1, 0}, false},
      {"behind the frontier", {0, 1}, {1, 3}, {1, 3}, {0, 2}, false},
      {"last of the last season", {2, 3}, {2, 3}, {2, 3}, {2, 3}, true},
      {"last of summer replayed later", {0, 4}, {2, 1}, {2, 1}, {1, 0}, false},
  };
  for (const auto& c : cases) {
    json p = {{"cur_season_ind", c.finished.season},
              {"cur_map_ind", c.finished.map},
              {"maps_progress", {{"season", c.frontier_before.season}, {"map", c.frontier_before.map}}}};
    // advance_progress edits p in place and returns true only when the last map of the last season
    // was finished; the checks below read the edited p.
    EXPECT_EQ(race::advance_progress(p, kMaps), c.end_game) << c.what;
    EXPECT_EQ(p["maps_progress"], json({{"season", c.frontier_after.season}, {"map", c.frontier_after.map}}))
        << c.what;
    EXPECT_EQ(p["cur_season_ind"], c.current_after.season) << c.what;
    EXPECT_EQ(p["cur_map_ind"], c.current_after.map) << c.what;
  }
}

json cars(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) list.push_back({{"name", i}});
  return list;
}

TEST(PlayerCar, StoredIndexIsKeptWithinTheListAndAnEmptyRecordGivesWay) {
  rt::Log log(false);
  EXPECT_EQ(race::player_car_index(cars(14), 20, log), 13);
  EXPECT_EQ(race::player_car_index(cars(14), -3, log), 0);
  EXPECT_EQ(race::player_car_index(cars(14), 6, log), 6);
  // Clamping 20 to 13 and -3 to 0 is silent; only skipping an empty record is logged.
  EXPECT_TRUE(log.history().empty());

  json list = cars(14);
  list[6] = json::object();
  EXPECT_EQ(race::player_car_index(list, 6, log), 0);
  list[0] = json::object();
  // With cars 6 and 0 both empty, the search from the start of the list reaches car 1.
  EXPECT_EQ(race::player_car_index(list, 6, log), 1);
  EXPECT_EQ(log.history().size(), 2u);
  EXPECT_TRUE(log.contains("race: car 6 has no record; racing car 1"));
}

TEST(Opponents, TwoDifferentCarsThatLoadedNeverThePlayersAndEveryPairTurnsUp) {
  json list = cars(14);
  list[9] = json::object();  // a record that failed to load
  rt::Random random(77);
  std::set<std::pair<int, int>> pairs;
  for (int race_no = 0; race_no < 2000; ++race_no) {
    // Car 9 has no record and cannot be the player, so its turn goes to car 0.
    const int player = race_no % 14 == 9 ? 0 : race_no % 14;
    auto chosen = race::choose_opponents(list, player, random);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_NE(chosen[0], chosen[1]);
    for (int c : chosen) {
      EXPECT_NE(c, player);
      EXPECT_NE(c, 9);
    }
    if (player == 0) pairs.insert({chosen[0], chosen[1]});
  }
  // 12 candidates beside car 0: every ordered pair of them is possible, and a fair shuffle
  // shows nearly all of them within ~140 races.
  EXPECT_GT(pairs.size(), 100u);

  // With two cars only one candidate remains, so the result is shorter rather than padded or
  // repeated.
  EXPECT_EQ(race::choose_opponents(cars(2), 0, random), std::vector<int>{1});
}

TEST(Opponents, TheSameSeedChoosesTheSameCars) {
  rt::Random a(5), b(5);
  // Each generator keeps its own state, so all 20 draws must agree, not just the first.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(race::choose_opponents(cars(14), 3, a), race::choose_opponents(cars(14), 3, b));
}

}  // namespace
