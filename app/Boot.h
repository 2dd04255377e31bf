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

// Opens the window (or, headless, the offscreen one) with the renderer, text, input and the
// asset registry. A desktop without a display falls back to offscreen rendering with one log
// line; false only when no OpenGL 3.3 context can be had at all.
bool install_screen(rt::World& world, bool headless);

}  // namespace app
