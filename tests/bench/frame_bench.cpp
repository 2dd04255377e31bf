#include <benchmark/benchmark.h>

#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"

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

// The same frame with the window, text, particles and skeletons installed (headless GL).
// The run with no instances is what the screen costs by itself; the difference is what the
// idle instances add to it.
void BM_FrameWithIdleInstancesOnDisplay(benchmark::State& state) {
  rt::HarnessOptions o;
  o.graphics = true;
  rt::Harness h(o);
  rt::RoomDef room;
  room.id = 1;
  h.world().add_room(room);
  h.world().start_in(1);
  for (int i = 0; i < state.range(0); ++i) h.world().create<Idle>(i, i, i % 7);
  rt::Renderer& r = rt::renderer(h.world());
  h.step();
  for (auto _ : state) {
    h.world().run_frame();
    r.finish();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithIdleInstancesOnDisplay)
    ->Arg(0)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
