#pragma once
#include <string>

namespace rt {
class World;
}

namespace services {

// Leaves for the game's store page: every open dialog closes, the page opens and the setting
// "rate" is stored as 1, which ends the rating prompt.
void rate(rt::World& world);

// The store page of the game, and the maker's page of games, for the system the game runs as.
std::string app_store_page(rt::World& world);
std::string developer_store_page(rt::World& world);

// Opens a store page unless the device is offline, where the "no_inet" dialog opens instead.
// Whether the page was handed to the system.
bool open_store_page(rt::World& world, const std::string& url);

}  // namespace services
