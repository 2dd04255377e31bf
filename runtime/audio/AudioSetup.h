#pragma once
#include <memory>
#include <string_view>

#include "runtime/audio/Audio.h"

namespace rt {

class World;

// The world's audio. The frame loop mixes and refills it once a frame, after presenting.
struct AudioState {
  std::shared_ptr<Audio> audio;
};

// Opens the output (the frame-clocked loopback in headless runs, the system's device
// otherwise, silent with one log line when there is none) and registers the sounds of the
// data root's assets.json.
Audio& install_audio(World& world);
// The installed audio, or a silent one for a world that never installed it.
Audio& audio(World& world);
// A stream on a data file ("sounds/horn/0.ogg"), resolved inside the data root only.
AudioStream open_stream(World& world, std::string_view relative);

}  // namespace rt
