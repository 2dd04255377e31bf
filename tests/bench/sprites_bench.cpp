/*
 * Measures what a drawn frame costs as the number of sprites and of distinct pictures changes.
 * Setup registers generated pictures, scatters the instances and steps once; the timed loop then
 * runs a world frame and finishes the renderer each time. The run without sprites shows the cost
 * of the frame itself.
 */
#include <benchmark/benchmark.h>

#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/harness/Harness.h"

namespace {

struct Prop : rt::Instance {};

// 2,000 turned, scaled, tinted sprites a frame through the default drawing, headless;
// distinct_pictures of them alternate in depth order (the worst case for batching).
void BM_DrawSprites(benchmark::State& state) {
  rt::HarnessOptions o;
  o.graphics = true;
  rt::Harness h(o);
  rt::RoomDef room;
  room.id = 1;
  h.world().add_room(room);
  h.world().start_in(1);
  rt::Renderer& r = rt::renderer(h.world());
  const int pictures = static_cast<int>(state.range(1));
  std::vector<int> ids;
  for (int p = 0; p < pictures; ++p) {
    rt::Image img(48, 48, 0xFFFFFFFF);
    // Cuts a disc of radius 24 out of the white square through alpha: at (24, 1) the squared
    // distance is 529 and the pixel is opaque, at (24, 0) it is 576 and transparent.
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x)
        img.at(x, y)[3] = (x - 24) * (x - 24) + (y - 24) * (y - 24) < 576 ? 255 : 0;
    ids.push_back(r.add_sprite(img));
  }
  auto& rnd = h.world().random();
  for (int i = 0; i < state.range(0); ++i) {
    auto& p = h.world().create<Prop>(rnd.range(0, 1024), rnd.range(0, 575), 0);
    p.sprite_index = ids[i % pictures];
    p.image_angle = rnd.range(0, 360);
    p.image_xscale = p.image_yscale = rnd.range(0.5, 1.5);
    p.image_blend = rt::rgb(255, 128 + i % 128, 64);
    p.image_speed = 0;
  }
  h.step();
  // Taken after the warm-up step, so the difference covers the timed frames only.
  const auto calls_before = r.draw_calls();
  for (auto _ : state) {
    h.world().run_frame();
    r.finish();
  }
  state.counters["draw_calls_per_frame"] =
      benchmark::Counter(double(r.draw_calls() - calls_before) / double(state.iterations()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawSprites)
    ->Args({0, 1})
    ->Args({2000, 1})
    ->Args({2000, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
