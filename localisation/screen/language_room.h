#pragma once

namespace rt {
class World;
}

namespace localisation {

// Room 7, the language screen: its controller and its back button.
void add_language_room(rt::World& world);

}  // namespace localisation
