/*
 * Works out which map comes next after a finish and which cars take part in a race. The functions
 * work on JSON handed in by the caller and tolerate missing or mistyped numbers; advance_progress
 * edits the progress in place and leaves saving to its caller.
 */
#include "race/level/race_progress.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "runtime/core/Log.h"
#include "runtime/core/Random.h"

namespace race {

using nlohmann::json;

namespace {

// A fractional number is cut towards zero; a missing key arrives as null and takes the fallback,
// as a string does.
int read_int(const json& value, int fallback) {
  return value.is_number() ? static_cast<int>(value.get<double>()) : fallback;
}

bool usable_car(const json& record) { return record.is_object() && !record.empty(); }

}  // namespace

// The progress must be a JSON object, because value() throws on other kinds. With maps {3, 3},
// finishing season 0, map 2 moves the current map to season 1, map 0, and the frontier with it if
// it stood there. Replaying an earlier map leaves the frontier alone.
bool advance_progress(json& progress, const std::vector<int>& maps_per_season) {
  const int seasons = static_cast<int>(maps_per_season.size());
  const int s = read_int(progress.value("cur_season_ind", json()), 0);
  const int m = read_int(progress.value("cur_map_ind", json()), 0);
  const int maps = s >= 0 && s < seasons ? maps_per_season[s] : 0;
  const bool last = m == maps - 1;
  json& frontier = progress["maps_progress"];
  if (!frontier.is_object()) frontier = json::object();
  const int fs = read_int(frontier.value("season", json()), 0);
  const int fm = read_int(frontier.value("map", json()), 0);
  if (fs == s && fm == m) {
    if (!last) frontier["map"] = fm + 1;
    else if (fs < seasons - 1) frontier = {{"season", fs + 1}, {"map", 0}};
  }
  if (!last) {
    progress["cur_map_ind"] = m + 1;
    return false;
  }
  if (s < seasons - 1) {
    progress["cur_season_ind"] = s + 1;
    progress["cur_map_ind"] = 0;
    return false;
  }
  return true;
}

int player_car_index(const json& cars_list, const json& stored, rt::Log& log) {
  const int count = cars_list.is_array() ? static_cast<int>(cars_list.size()) : 0;
  if (count == 0) return 0;
  // With four cars, a stored 7 becomes 3 and a stored -2 becomes 0.
  const int wanted = std::clamp(read_int(stored, 0), 0, count - 1);
  if (usable_car(cars_list[wanted])) return wanted;
  int fallback = 0;
  while (fallback < count && !usable_car(cars_list[fallback])) ++fallback;
  if (fallback == count) fallback = 0;
  log.line("race: car " + std::to_string(wanted) + " has no record; racing car " + std::to_string(fallback));
  return fallback;
}

std::vector<int> choose_opponents(const json& cars_list, int player, rt::Random& random) {
  std::vector<int> pool;
  if (cars_list.is_array())
    for (int i = 0; i < static_cast<int>(cars_list.size()); ++i)
      if (i != player && usable_car(cars_list[i])) pool.push_back(i);
  // Shuffles in place from the back, swapping each entry with one at or before its position, so
  // that the first two entries are a random pick.
  for (int i = static_cast<int>(pool.size()) - 1; i > 0; --i)
    std::swap(pool[i], pool[static_cast<std::size_t>(random.irange(0, i))]);
  if (pool.size() > 2) pool.resize(2);
  return pool;
}

}  // namespace race
