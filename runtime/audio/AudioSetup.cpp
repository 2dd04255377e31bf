/*
 * Gives a world its audio: opens the output, registers the manifest's sounds and installs a
 * subsystem that updates the audio at the end of each frame. AudioState links the steps, holding
 * first the future of an early opening and then the Audio itself.
 */
#include "runtime/audio/AudioSetup.h"

#include "runtime/audio/SoundManifest.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {

namespace {

class AudioFrame : public Subsystem {
 public:
  void frame_end(World& world) override {
    if (auto& a = world.state<AudioState>().audio) a->update(world.fps());
  }
};

void register_sounds(World& world, Audio& audio) {
  const StoragePaths& paths = world.state<StoragePaths>();
  std::vector<std::string> problems;
  for (const SoundAsset& asset : assign_sound_ids(asset_manifest(world).sounds, &problems)) {
    auto file = paths.data_file(asset.file);
    if (!file) {
      // A bad entry is noted and skipped; the other sounds still register.
      problems.push_back("sound file outside the data folder: " + asset.file);
      continue;
    }
    audio.add_sound(asset.id, asset.name, *file);
  }
  for (const auto& p : problems) world.log().line("audio: " + p);
}

Audio::Options output_options(World& world) {
  Audio::Options options;
  options.output = world.state<Launch>().headless ? Audio::Output::loopback : Audio::Output::system;
  return options;
}

}  // namespace

void open_audio_ahead(World& world) {
  auto& state = world.state<AudioState>();
  if (state.audio || state.opening.valid()) return;
  // The options are worked out here, on the calling thread, so the new thread never touches the
  // world.
  state.opening = std::async(std::launch::async, [options = output_options(world)] {
    AudioState::Opened opened;
    opened.output = Audio::open_output(options, &opened.error);
    return opened;
  });
}

Audio& install_audio(World& world) {
  auto& state = world.state<AudioState>();
  // Both are checked because audio() may have made a silent Audio without the subsystem. That one
  // is replaced below, so a reference from audio() must not be kept across this call.
  if (state.audio && world.subsystem<AudioFrame>()) return *state.audio;
  if (state.opening.valid()) {
    // Waits for the thread if need be, and leaves the future invalid, so the output is taken only
    // once.
    AudioState::Opened opened = state.opening.get();
    state.audio = Audio::create(std::move(opened.output), opened.error, &world.log());
  } else {
    state.audio = Audio::create(output_options(world), &world.log());
  }
  register_sounds(world, *state.audio);
  if (!world.subsystem<AudioFrame>()) world.install<AudioFrame>();
  return *state.audio;
}

Audio& audio(World& world) {
  auto& state = world.state<AudioState>();
  if (!state.audio) {
    Audio::Options silent;
    silent.output = Audio::Output::none;
    state.audio = Audio::create(silent, &world.log());
  }
  return *state.audio;
}

AudioStream open_stream(World& world, std::string_view relative) {
  auto file = world.state<StoragePaths>().data_file(relative);
  if (!file) {
    world.log().line("audio: stream path outside the data folder: " + std::string(relative));
    return {};
  }
  return audio(world).open_stream(*file);
}

}  // namespace rt
