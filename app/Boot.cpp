#include "app/Boot.h"

#include "frame/connect_runtime.h"
#include "frame/rooms.h"
#include "localisation/get_lang.h"
#include "menus/register_menus.h"
#include "platform/asset_copy_sdk.h"
#include "runtime/audio/AudioSetup.h"
#include "runtime/core/World.h"
#include "runtime/input/Display.h"
#include "runtime/motion/PathMotion.h"
#include "runtime/physics/Physics.h"
#include "services/register_services.h"

namespace app {

void register_game(rt::World& world) {
  services::register_services(world);
  localisation::register_localisation(world);
  // The menus' rooms before the frame's, which only fills in rooms nobody registered.
  menus::register_menus(world);
  frame::add_frame_rooms(world);
}

bool install_screen(rt::World& world, bool headless) {
  rt::WindowOptions window;
  window.headless = headless;
  if (rt::install_display(world, window)) return true;
  if (headless) return false;
  world.log().line("window: no display; running offscreen");
  window.headless = true;
  return rt::install_display(world, window);
}

bool boot(rt::World& world) {
  rt::install_audio(world);
  rt::install_motion(world);
  rt::install_physics(world);
  frame::connect_runtime(world);
  world.set_fps(60);
  register_game(world);
  sdk::AssetCopy_start(world);
  world.start_in(frame::room::start_room);
  return true;
}

}  // namespace app
