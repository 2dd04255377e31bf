#pragma once
#include <string>

namespace rt {
class World;
}

namespace localisation {

// The device's language as a two-letter code, from the user's locale ("en" for the plain C
// locale, whose messages are English).
std::string get_lang(rt::World& world);

// Registers what the frame asks of this subsystem.
void register_localisation(rt::World& world);

}  // namespace localisation
