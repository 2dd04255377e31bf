#pragma once
#include <string>

#include "tools/soundgen/Synth.h"

namespace snd {

struct Sound {
  Buffer samples;
  bool loop = false;  // made to repeat without a seam
};

// The sound of a recipe name from the inventory ("coin", "engine", "horn:3", ...). Throws on an
// unknown name.
Sound recipe(const std::string& name);
Buffer music();  // the background music loop

}  // namespace snd
