#pragma once

namespace rt {
class World;
}

namespace services {

// Room 15, the age gate: only its window, until an adult confirms a birth year.
void add_age_room(rt::World& world);

}  // namespace services
