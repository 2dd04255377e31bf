#pragma once

namespace rt {
class World;
}

namespace services {

// At a room start: the background music goes on playing, or starts again when it stopped,
// while the sound and music switches are on, and stops when either is off. The start room
// and the transit room leave it as it is.
void keep_background_music(rt::World& world);

}  // namespace services
