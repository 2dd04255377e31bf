#pragma once
#include <filesystem>

namespace test {

// Writes an Ogg Vorbis file of a steady sine tone, so tests have a clip of known length. The
// default 480 Hz fits whole cycles into one 60 fps frame at 48 kHz, so a frame's level is steady.
void write_tone(const std::filesystem::path& file, double seconds, int rate = 48000, int channels = 1,
                double frequency = 480, double amplitude = 0.25);

}  // namespace test
