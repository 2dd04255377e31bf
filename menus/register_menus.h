#pragma once

namespace rt {
class World;
}

namespace menus {

// Registers the menus' rooms and what the frame asks of them (the price table, the
// developer money key, the vehicle pop-up's hold on the back key).
void register_menus(rt::World& world);

}  // namespace menus
