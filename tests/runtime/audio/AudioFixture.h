#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "ToneFile.h"
#include "runtime/audio/AudioSetup.h"
#include "runtime/harness/Harness.h"
#include "runtime/harness/TempDir.h"
#include "runtime/storage/Files.h"

namespace rt::test {

// A headless world whose data root holds a few generated clips and a manifest naming them.
// At 60 fps the loopback mixes 800 samples of its 48 kHz a frame.
class AudioWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(data.path() / "sounds/fx");
    std::filesystem::create_directories(data.path() / "sound/en");
    ::test::write_tone(data.path() / "sounds/fx/beep.ogg", 0.5);
    ::test::write_tone(data.path() / "sounds/fx/hum.ogg", 1.0, 48000, 2);
    ::test::write_tone(data.path() / "sound/en/clip.ogg", 1.0);
    write_text_file(data.path() / "sounds/fx/broken.ogg", "not a vorbis file");
    write_text_file(data.path() / "assets.json", R"({"sounds": [
        {"number": 0, "name": "snd_beep", "file": "sounds/fx/beep.ogg"},
        {"number": 3, "name": "snd_hum", "file": "sounds/fx/hum.ogg"},
        {"number": 5, "name": "snd_broken", "file": "sounds/fx/broken.ogg"},
        {"name": "snd_named", "file": "sounds/fx/beep.ogg"},
        {"number": 7, "name": "snd_outside", "file": "../outside.ogg"}]})");
    harness = std::make_unique<Harness>(HarnessOptions{.data_root = data.path()});
    RoomDef room;
    room.id = 0;
    world().add_room(room);
    world().start_in(0);
    sound = &install_audio(world());
  }
  void TearDown() override { harness.reset(); }

  World& world() { return harness->world(); }
  void step(int frames = 1) { harness->step(frames); }
  static double frames_to_seconds(int frames) { return frames * 800.0 / 48000.0; }

  TempDir data;
  std::unique_ptr<Harness> harness;
  Audio* sound = nullptr;
};

// The root-mean-square level of one channel (0 left, 1 right) of the last mixed frame.
inline double level(const Audio& audio, int channel) {
  const auto& mix = audio.last_mix();
  double sum = 0;
  for (std::size_t i = static_cast<std::size_t>(channel); i < mix.size(); i += 2) sum += mix[i] * mix[i];
  return mix.empty() ? 0 : std::sqrt(sum / (mix.size() / 2));
}

}  // namespace rt::test
