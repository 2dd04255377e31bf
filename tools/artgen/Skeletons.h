#pragma once
// Writes the skeletal sprites of the inventory in the game's skeleton format.
#include <nlohmann/json.hpp>

#include "tools/inventory/Inventory.h"

namespace art {

nlohmann::json skeleton(const inventory::Skeleton& skel, const inventory::Inventory& inv);

}  // namespace art
