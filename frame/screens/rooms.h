#pragma once
#include <string>

#include "frame/screens/room_numbers.h"

namespace rt {
class World;
}

namespace frame {

// The analytics label of a room: its own label for the numbered screens, else its resource name.
std::string get_room_name(rt::World& world, int room);

// Adds the frame's rooms to the world: the start room, the transit room, the page-scroller
// test room, and a plain menu room until the menu of its own is registered.
void add_frame_rooms(rt::World& world);

}  // namespace frame
