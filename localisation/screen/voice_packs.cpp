/*
 * Collects pack codes from the asset service by a find-first, find-next walk that an empty name
 * ends, and builds the matching download paths.
 */
#include "localisation/screen/voice_packs.h"

#include "platform/remote_assets_sdk.h"

namespace localisation {

std::vector<std::string> list_voice_packs(rt::World& world) {
  std::vector<std::string> packs;
  for (std::string name = sdk::remote_assets_find_start(world, "./sound/"); !name.empty();
       name = sdk::remote_assets_find_next(world))
    packs.push_back(name);
  return packs;
}

std::string voice_pack_path(std::string_view code) { return "sound/" + std::string(code); }

}  // namespace localisation
