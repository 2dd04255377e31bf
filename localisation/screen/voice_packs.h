#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class World;
}

namespace localisation {

// The voice packs the remote asset service lists: one language code a folder of "sound/",
// in the order of the listing.
std::vector<std::string> list_voice_packs(rt::World& world);

// The service's path of a language's pack ("sound/de").
std::string voice_pack_path(std::string_view code);

}  // namespace localisation
