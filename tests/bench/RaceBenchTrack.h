#pragma once
// The race the race benchmarks time: the busiest track, the pedal held, a few seconds past the
// countdown.
#include <string>
#include <utility>

#include "race/RaceHarness.h"
#include "race/hud/pedal.h"
#include "race/level/bind_race_cars.h"
#include "race/map/MapFile.h"
#include "race/map/MapWalk.h"

namespace race::bench {

// The track with the most records (pieces, decorations and props): season and map.
inline std::pair<int, int> busiest_track() {
  std::pair<int, int> best{0, 0};
  std::size_t most = 0;
  const char* seasons[] = {"summer", "winter", "autumn"};
  for (int s = 0; s < 3; ++s)
    for (int m = 0; m < 8; ++m) {
      const std::string name = std::string(seasons[s]) + "_" + std::to_string(m);
      auto read = MapFile::read(rt::build_data_root() / "maps" / seasons[s] / (name + ".txt"));
      if (!read) continue;
      std::size_t n = 0;
      walk_map_records(read.map->root(), [&](const auto&, RecordKind, const auto&) { ++n; });
      if (n > most) most = n, best = {s, m};
    }
  return best;
}

// A race on the busiest track; `before_cars` runs on the loaded map, before the cars arrive.
template <class BeforeCars>
void start_racing(test::RaceHarness& g, BeforeCars before_cars) {
  const auto [season, map] = busiest_track();
  g.platform().sizes["spr_pedal"] = support::FakePlatform::box(170, 260);
  bind_race_cars(g.world());
  g.enter_race(season, map, 0);
  g.h().step(1);
  before_cars(g.world());
  g.h().step(1);
  const auto box = g.world().first<pedal>()->mask_box();
  g.h().press(0, (box->left + box->right) / 2, (box->top + box->bottom) / 2);
  g.h().step(5 * 60);
}

inline void start_racing(test::RaceHarness& g) {
  start_racing(g, [](rt::World&) {});
}

}  // namespace race::bench
