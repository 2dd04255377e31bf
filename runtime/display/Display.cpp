#include "runtime/display/Display.h"

#include "runtime/assets/AssetRegistry.h"
#include "runtime/core/World.h"
#include "runtime/display/Desktop.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/input/SdlInput.h"
#include "runtime/particles/Particles.h"
#include "runtime/skeleton/Skeleton.h"
#include "runtime/text/TextRenderer.h"

namespace rt {

bool install_display(World& world, const WindowOptions& options) {
  Renderer* r = install_renderer(world, options);
  if (!r) return false;
  // Installed after the renderer, so the events of a frame are read before it starts
  // (frame_begin hooks all run before the frame's input is read) and after the window exists.
  world.install<SdlInput>(world, *r);
  install_text(world);
  load_asset_registry(world);
  load_skeletons(world);
  install_particles(world);
  install_desktop_overlay(world);
  return true;
}

}  // namespace rt
