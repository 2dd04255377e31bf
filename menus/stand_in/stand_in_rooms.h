#pragma once

namespace rt {
class World;
}

namespace menus {

// Plain rooms for the screens that are not in the build yet: the age room returns to the
// menu, and the prize claw and the parental area offer a back button.
// A room already registered by its own subsystem is left as it is.
void add_stand_in_rooms(rt::World& world);

}  // namespace menus
