// What the road props cost a race frame: the same race on the busiest track with every prop the
// map places, and with them all taken off before the cars arrive. First on the recording
// stand-in, where the frame's drawing is recorded, not rendered, and timed apart from its logic
// and physics; then whole frames on the offscreen renderer. Arg 1 = with props, 0 = without.
#include <benchmark/benchmark.h>

#include "RaceBenchTrack.h"
#include "ThreadClock.h"
#include "race/car/car_prop.h"
#include "race/car/player_tire_prop.h"
#include "runtime/core/Subsystem.h"
#include "runtime/gfx/Renderer.h"

namespace {

using bench::thread_ns;
using race::test::RaceHarness;

// Coins, cans, mud, bottles, parked cars and springboards; the terrain and its pictures stay.
void take_props_off(rt::World& world) {
  world.each<rt::Instance>([](rt::Instance& i) {
    if (dynamic_cast<race::car_prop*>(&i) || dynamic_cast<race::player_tire_prop*>(&i)) i.destroy();
  });
}

void start(RaceHarness& g, bool with_props) {
  race::bench::start_racing(g, [&](rt::World& w) {
    if (!with_props) take_props_off(w);
  });
}

// The time from the start of the room's draw events to the end of the GUI pass.
struct DrawClock : rt::Subsystem {
  double began = 0, ns = 0;
  void draw_begin(rt::World&) override { began = thread_ns(); }
  void present(rt::World&) override { ns += thread_ns() - began; }
};

void BM_RaceFrameRecorded(benchmark::State& state) {
  RaceHarness g;
  start(g, state.range(0) != 0);
  auto& draw = g.world().install<DrawClock>();
  double frame_ns = 0;
  for (auto _ : state) {
    // What the recording stand-in keeps of the drawing is the test's, not the game's cost.
    g.platform().forget_recordings();
    const double t0 = thread_ns();
    g.world().run_frame();
    frame_ns += thread_ns() - t0;
  }
  const double n = static_cast<double>(state.iterations()) * 1000;
  state.counters["frame_us"] = frame_ns / n;
  state.counters["logic_physics_us"] = (frame_ns - draw.ns) / n;
  state.counters["draw_us"] = draw.ns / n;
}
BENCHMARK(BM_RaceFrameRecorded)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_DrawnRaceFrame(benchmark::State& state) {
  RaceHarness g(/*graphics=*/true);
  start(g, state.range(0) != 0);
  rt::Renderer& r = rt::renderer(g.world());
  for (auto _ : state) {
    g.world().run_frame();
    r.finish();
  }
}
BENCHMARK(BM_DrawnRaceFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

// Both races in one process, a frame of one then a frame of the other, so that a loaded machine
// slows both alike: the ratio of their logic and physics is what the props add.
void BM_RaceFramesSideBySide(benchmark::State& state) {
  RaceHarness with, without;
  start(with, true);
  start(without, false);
  auto& draw_with = with.world().install<DrawClock>();
  auto& draw_without = without.world().install<DrawClock>();
  double with_ns = 0, without_ns = 0;
  for (auto _ : state) {
    with.platform().forget_recordings();
    without.platform().forget_recordings();
    double t0 = thread_ns();
    with.world().run_frame();
    with_ns += thread_ns() - t0;
    t0 = thread_ns();
    without.world().run_frame();
    without_ns += thread_ns() - t0;
  }
  const double n = static_cast<double>(state.iterations()) * 1000;
  state.counters["with_us"] = (with_ns - draw_with.ns) / n;
  state.counters["without_us"] = (without_ns - draw_without.ns) / n;
  state.counters["ratio"] = (with_ns - draw_with.ns) / (without_ns - draw_without.ns);
  state.counters["draw_ratio"] = draw_with.ns / draw_without.ns;
}
BENCHMARK(BM_RaceFramesSideBySide)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
