#pragma once
#include "runtime/gfx/Window.h"

namespace rt {

class World;

// Everything a screen needs, in frame-hook order: the renderer, SDL input, text, the asset
// registry's pictures, shaders and skeletal sprites, particles, and the desktop message
// overlay. False (with a log line) when no window can be opened.
bool install_display(World& world, const WindowOptions& options);

}  // namespace rt
