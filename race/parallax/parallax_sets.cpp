/*
 * Chooses the picture set for a map and the far row's vertical offset for a season.
 */
#include "race/parallax/parallax_sets.h"

namespace race {

namespace {

constexpr int kSummer = 0, kWinter = 1, kAutumn = 2;
constexpr double kWinterOffsets[4] = {60, 120, -40, 80};
constexpr double kAutumnOffsets[4] = {30, 120, 100, 80};

}  // namespace

std::optional<double> background_offset(int season, int map) {
  if (map < 0 || map > 3) return std::nullopt;
  if (season == kWinter) return kWinterOffsets[map];
  if (season == kAutumn) return kAutumnOffsets[map];
  if (season == kSummer && map > 0) return 0.0;
  return std::nullopt;
}

// Map 6 with roll 2 gives 3, so set 4; map 3 stays 3 whatever the roll.
int set_map_number(int map, long long roll) { return map > 3 ? 1 + static_cast<int>(roll) : map; }

}  // namespace race
