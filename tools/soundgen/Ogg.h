#pragma once
#include <filesystem>

#include "tools/soundgen/Synth.h"

namespace snd {

// Encodes mono float samples as Ogg Vorbis (variable bit rate) into a new file, atomically.
void write_ogg(const Buffer& samples, int rate, const std::filesystem::path& file);

}  // namespace snd
