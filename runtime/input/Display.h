#pragma once
#include "runtime/gfx/Window.h"

namespace rt {

class World;

// Everything a screen needs, in frame-hook order: SDL input, the renderer, text, the asset
// registry's pictures and shaders, and the desktop message overlay. False (with a log line)
// when no window can be opened.
bool install_display(World& world, const WindowOptions& options);

}  // namespace rt
