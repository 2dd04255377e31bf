#pragma once
#include <string>
#include <string_view>

namespace rt {
class World;
}

namespace localisation {

// A device's two-letter language code as the game's: the old codes some systems still report
// for Indonesian ("in") and Hebrew ("iw", "iv") become "id" and "he"; any other code stays.
std::string map_device_lang(std::string_view code);

// The device's language as a two-letter code, from the user's locale ("en" for the plain C
// locale, whose messages are English), mapped as map_device_lang does.
std::string get_lang(rt::World& world);

// The device's language as the frame asks for it (FrameLinks::get_lang, which a test may set),
// get_lang's answer when nothing is registered.
std::string device_language(rt::World& world);

}  // namespace localisation
