#pragma once
// The registry manifest (assets.json) written from the inventory: named and numbered sprites,
// numbered sounds, fonts and skeletal sprites. Pictures and sounds that the game opens by path
// are in the inventory but not in the manifest.
#include "tools/inventory/Inventory.h"

namespace inventory {

nlohmann::json manifest(const Inventory& inv);

}  // namespace inventory
