#include <benchmark/benchmark.h>

#include <string>

#include "race/RaceHarness.h"
#include "race/terrain/map_spawn.h"
#include "runtime/core/Room.h"

namespace {

// The largest track from its file to the race's terrain, decorations and props, in a room of
// its own; what is spawned goes between the timed spawns.
void BM_SpawnLargestTrack(benchmark::State& state) {
  race::test::RaceHarness g;
  rt::RoomDef room;
  room.id = 900;
  room.physics = true;
  g.world().add_room(room);
  g.world().start_in(900);
  g.h().step(1);
  std::size_t made = 0;
  for (auto _ : state) {
    if (!race::map_spawn_from_buffer_file(g.world(), "maps/summer/summer_7")) {
      state.SkipWithError("the track did not spawn");
      return;
    }
    state.PauseTiming();
    made = 0;
    g.world().each<rt::Instance>([&](rt::Instance& i) {
      if (i.persistent) return;
      ++made;
      i.destroy();
    });
    g.h().step(1);
    state.ResumeTiming();
  }
  state.SetLabel("summer_7, " + std::to_string(made) + " instances");
}
BENCHMARK(BM_SpawnLargestTrack)->Unit(benchmark::kMillisecond);

}  // namespace
