#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/audio/SoundTypes.h"

namespace rt {

struct SoundAsset {
  SoundId id = kNoSound;
  std::string name;
  std::string file;  // relative to the data root
};

// The "sounds" entries of the asset manifest. Numbered sounds keep their numbers; named-only
// sounds get the ids after the largest number, in manifest order. An entry without a usable
// file, or whose number is taken or out of range, is left out and named in problems.
std::vector<SoundAsset> read_sound_manifest(const nlohmann::json& manifest,
                                            std::vector<std::string>* problems);

}  // namespace rt
