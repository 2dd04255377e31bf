/*
 * Measures two per-frame costs of the runtime: updating the audio layer while several looping
 * sounds play, and running a world whose instances all follow one path. Each benchmark builds its
 * scene before the timed loop, so writing the tone files and creating instances stay out of the
 * figures.
 */
#include <benchmark/benchmark.h>

#include "ToneFile.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/World.h"
#include "runtime/harness/TempDir.h"
#include "runtime/motion/PathFollower.h"
#include "runtime/motion/PathMotion.h"

namespace {

// A race's sound in one frame: three engines on emitters that move and change pitch, the
// music streamed, and the loopback mixing one 60 fps frame.
void BM_AudioRaceFrame(benchmark::State& state) {
  rt::TempDir dir;
  test::write_tone(dir.path() / "engine.ogg", 1.0);
  test::write_tone(dir.path() / "music.ogg", 12.0, 44100, 2);
  auto audio = rt::Audio::create({}, nullptr);
  audio->add_sound(19, "snd_engine", dir.path() / "engine.ogg");
  audio->add_sound(12, "snd_background_music", dir.path() / "music.ogg");
  audio->play(12, true, 1);
  std::vector<rt::AudioEmitter> cars;
  for (int i = 0; i < 3; ++i) {
    cars.push_back(audio->make_emitter());
    cars.back().set_falloff(500, 1500, 1);
    cars.back().play(19, true, 1);
  }
  double x = 0;
  for (auto _ : state) {
    // The listener advances together with the cars, so their distances from it stay at 0, 400 and
    // 800 however many iterations run, and late frames do the same work as early ones.
    x += 5;
    audio->set_listener(x, 300);
    for (int i = 0; i < 3; ++i) {
      cars[i].set_position(x + 400.0 * i, 300);
      cars[i].set_pitch(1 + 0.1 * i);
    }
    audio->update(60);
  }
}
BENCHMARK(BM_AudioRaceFrame)->Unit(benchmark::kMicrosecond);

struct Walker : rt::Instance {};

void BM_PathFollowers(benchmark::State& state) {
  rt::World world;
  rt::RoomDef room;
  room.id = 1;
  world.add_room(room);
  world.start_in(1);
  rt::install_motion(world);
  rt::Path path({{0, 0, 50}, {300, 0, 100}, {300, 400, 70}, {0, 400, 40}}, true, true);
  for (int i = 0; i < state.range(0); ++i)
    rt::path_start(world.create<Walker>(i, 0), path, 3, rt::PathEnd::restart, false);
  for (auto _ : state) world.run_frame();
  // Items are frames times walkers, so the reported rate is per follower.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PathFollowers)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
