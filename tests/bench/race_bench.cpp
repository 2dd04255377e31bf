// A race frame on the busiest track: its logic and physics beside the physics step alone of
// the same world in the same run, and a whole drawn frame on the offscreen renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "RaceBenchTrack.h"
#include "race/car/race_car.h"
#include "runtime/gfx/Renderer.h"

namespace {

using race::bench::start_racing;
using race::test::RaceHarness;

void BM_RaceFrameBesideBarePhysicsStep(benchmark::State& state) {
  RaceHarness g;
  g.platform().sizes["spr_pedal"] = support::FakePlatform::box(170, 260);
  start_racing(g);
  rt::PhysicsWorld* physics = rt::physics_world(g.world());
  using clock = std::chrono::steady_clock;
  double frame_ns = 0, step_ns = 0;
  for (auto _ : state) {
    // What the recording stand-in keeps of the drawing is the test's, not the game's cost.
    g.platform().drawn.clear();
    g.platform().lines.clear();
    g.platform().transition_draws.clear();
    g.platform().played.clear();
    auto t0 = clock::now();
    g.world().run_frame();
    auto t1 = clock::now();
    physics->step();
    auto t2 = clock::now();
    frame_ns += std::chrono::duration<double, std::nano>(t1 - t0).count();
    step_ns += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["race_frame_us"] = frame_ns / n / 1000;
  state.counters["physics_step_us"] = step_ns / n / 1000;
  state.counters["ratio"] = step_ns > 0 ? frame_ns / step_ns : 0;
}
BENCHMARK(BM_RaceFrameBesideBarePhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_DrawnRaceFrame(benchmark::State& state) {
  RaceHarness g(/*graphics=*/true);
  start_racing(g);
  rt::Renderer& r = rt::renderer(g.world());
  for (auto _ : state) {
    g.world().run_frame();
    r.finish();
  }
}
BENCHMARK(BM_DrawnRaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace

