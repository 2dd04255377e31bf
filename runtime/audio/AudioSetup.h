#pragma once
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioDevice.h"

namespace rt {

class World;

// The world's audio. The frame loop mixes and refills it once a frame, after presenting.
struct AudioState {
  struct Opened {
    std::unique_ptr<AudioDevice> output;
    std::string error;
  };
  std::shared_ptr<Audio> audio;
  std::future<Opened> opening;  // open_audio_ahead's output, until install_audio takes it
};

// Starts opening the output on a thread of its own, so that the window and the output open
// side by side; install_audio waits for it. Without it install_audio opens the output itself.
void open_audio_ahead(World& world);

// Opens the output (the frame-clocked loopback in headless runs, the system's device
// otherwise, silent with one log line when there is none) and registers the sounds of the
// data root's assets.json.
Audio& install_audio(World& world);
// The installed audio, or a silent one for a world that never installed it.
Audio& audio(World& world);
// A stream on a data file ("sounds/horn/0.ogg"), resolved inside the data root only.
AudioStream open_stream(World& world, std::string_view relative);

}  // namespace rt
