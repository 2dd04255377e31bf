#pragma once
#include <string>

#include "tools/soundgen/Synth.h"

namespace snd {

// Speaks a text with espeak-ng in the given voice and returns its samples at *rate. The text and
// voice come from the inventory and are passed as separate arguments, never through a shell.
Buffer speak(const std::string& voice, const std::string& text, int* rate);

}  // namespace snd
