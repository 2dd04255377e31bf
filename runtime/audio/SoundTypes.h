#pragma once
#include <cstdint>

namespace rt {

// A sound asset: a number from the asset manifest, an id the manifest gave a named-only
// sound, or a stream opened at run time.
using SoundId = int;
inline constexpr SoundId kNoSound = -1;

// One playing instance of a sound; ids are never reused within a run.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// Where and how an emitter's voices are heard. Distances are in room pixels; with the linear
// model a voice is at full gain up to reference, silent from maximum on.
struct EmitterParams {
  double x = 0, y = 0, z = 0;
  double pitch = 1;
  double reference = 1;
  double maximum = 100000;
  double falloff = 1;
};

}  // namespace rt
