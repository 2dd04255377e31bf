#pragma once

namespace rt {
class World;
}

namespace menus {

// The menu (room 12), the hub: play, the prize claw, the parental area and the languages.
void add_menu_room(rt::World& world);

}  // namespace menus
