// A race frame on the busiest track: its logic and physics (the frame without its draw pass)
// beside the physics step alone of the same world in the same run, and a whole drawn frame on
// the offscreen renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "RaceBenchTrack.h"
#include "ThreadClock.h"
#include "race/car/race_car.h"
#include "runtime/gfx/Renderer.h"

namespace {

using bench::thread_ns;
using race::bench::start_racing;
using race::test::RaceHarness;

// Times the frame's draw pass: installed last, its animation hook is the last thing before the
// draw events and its present hook the last thing after them.
struct DrawPassClock : rt::Subsystem {
  void animate(rt::World&) override { started = thread_ns(); }
  void present(rt::World&) override { ns += thread_ns() - started; }
  double started = 0;
  double ns = 0;
};

void BM_RaceFrameBesideBarePhysicsStep(benchmark::State& state) {
  RaceHarness g;
  start_racing(g);
  rt::PhysicsWorld* physics = rt::physics_world(g.world());
  auto& draw_pass = g.world().install<DrawPassClock>();
  double frame_ns = 0, step_ns = 0;
  for (auto _ : state) {
    // What the recording stand-in keeps of the drawing is the test's, not the game's cost.
    g.platform().forget_recordings();
    const double t0 = thread_ns();
    g.world().run_frame();
    const double t1 = thread_ns();
    // The race must not end within the run: the physics world goes with the race room.
    if (rt::physics_world(g.world()) != physics) {
      state.SkipWithError("the race ended before the benchmark did");
      break;
    }
    physics->step();
    const double t2 = thread_ns();
    frame_ns += t1 - t0;
    step_ns += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  const double logic_ns = frame_ns - draw_pass.ns;  // the frame's logic and its physics step
  state.counters["race_frame_us"] = frame_ns / n / 1000;
  state.counters["draw_pass_us"] = draw_pass.ns / n / 1000;
  state.counters["physics_step_us"] = step_ns / n / 1000;
  // The frame's logic and physics against the physics step alone; with the draw pass as well.
  state.counters["ratio"] = step_ns > 0 ? logic_ns / step_ns : 0;
  state.counters["frame_ratio"] = step_ns > 0 ? frame_ns / step_ns : 0;
}
// Each frame also takes a second physics step: 1,500 frames stay well short of the line.
BENCHMARK(BM_RaceFrameBesideBarePhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(1500);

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

