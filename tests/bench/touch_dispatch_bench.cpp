#include <benchmark/benchmark.h>

#include "frame/touch/mtObj.h"
#include "frame/touch/mtPool.h"
#include "runtime/core/World.h"

namespace {

// A touchable square without art.
class Pad : public frame::mtObj {
 public:
  std::optional<frame::Box> mask_box() const override { return frame::Box{x - 20, y - 20, x + 20, y + 20}; }
  void touch_down() override { ++downs; }
  int downs = 0;
};

// One frame of the touch dispatcher over many touchable instances, with four fingers going
// down and up in turn (hit tests run only for devices that change or are held).
void BM_TouchDispatch(benchmark::State& state) {
  rt::World world;
  rt::RoomDef room;
  room.id = 1;
  room.name = "rm_bench";
  world.add_room(room);
  world.start_in(1);
  world.create<frame::mtPool>(1, 1, -1);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.create<Pad>(20 + (i % 25) * 40, 20 + (i / 25 % 14) * 40, -(i % 7));
  int frame = 0;
  for (auto _ : state) {
    int d = frame % 4;
    if (frame % 8 < 4)
      world.input().touch_press(d, 100 + d * 200, 300);
    else
      world.input().touch_release(d, 100 + d * 200, 300);
    world.run_frame();
    ++frame;
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TouchDispatch)->Arg(100)->Arg(1000);

}  // namespace
