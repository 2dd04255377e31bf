#pragma once

namespace rt {
class World;
}

namespace app {

// Registers every subsystem's rooms, object types and links with the world.
void register_game(rt::World& world);

// Installs the runtime's modules and the game's rooms, and enters the first room.
// False when the game cannot start (the reason is logged).
bool boot(rt::World& world);

}  // namespace app
