#pragma once
#include <string>
#include <vector>

#include "runtime/assets/AssetManifest.h"
#include "runtime/audio/SoundTypes.h"

namespace rt {

struct SoundAsset {
  SoundId id = kNoSound;
  std::string name;
  std::string file;  // relative to the data root
};

// Sound ids for the asset list's sounds. Numbered sounds keep their numbers; named-only
// sounds get the ids after the largest number, in list order. A number beyond the range kept
// for numbered sounds is left out and named in problems.
std::vector<SoundAsset> assign_sound_ids(const std::vector<SoundEntry>& sounds, std::vector<std::string>* problems);

}  // namespace rt
