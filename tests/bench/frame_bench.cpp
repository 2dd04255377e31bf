#include <benchmark/benchmark.h>

#include "runtime/core/World.h"

namespace {

struct Idle : rt::Instance {};

void BM_FrameWithIdleInstances(benchmark::State& state) {
  rt::World world;
  rt::RoomDef room;
  room.id = 1;
  world.add_room(room);
  world.start_in(1);
  for (int i = 0; i < state.range(0); ++i) world.create<Idle>(i, i, i % 7);
  for (auto _ : state) world.run_frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleInstances)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
