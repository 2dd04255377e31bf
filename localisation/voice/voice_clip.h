#pragma once
#include <string>
#include <string_view>

namespace rt {
class World;
}

namespace localisation {

// The file of a voice clip in a language's voice pack: "sound/<lang>/<name>", with ".ogg"
// added when the name has no extension of its own.
std::string voice_clip_file(std::string_view lang, std::string_view name);
// The clip in the current language, else the English one; "" when neither pack has it.
std::string find_voice_clip(rt::World& world, std::string_view name);

}  // namespace localisation
