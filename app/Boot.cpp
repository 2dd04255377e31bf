#include "app/Boot.h"

#include "frame/screens/rooms.h"
#include "frame/startup/start.h"
#include "localisation/register_localisation.h"
#include "menus/claw/register_prize_claw.h"
#include "menus/register_menus.h"
#include "platform/asset_copy_sdk.h"
#include "platform/remote_assets_sdk.h"
#include "platform/sdk_script.h"
#include "race/level/register_race.h"
#include "runtime/assets/AssetRegistry.h"
#include "runtime/audio/AudioSetup.h"
#include "runtime/core/World.h"
#include "runtime/display/Display.h"
#include "runtime/gfx/ProgramCache.h"
#include "runtime/motion/PathMotion.h"
#include "runtime/physics/Physics.h"
#include "runtime/skeleton/Skeleton.h"
#include "runtime/storage/SaveWriter.h"
#include "runtime/storage/StoragePaths.h"
#include "services/host/register_services.h"

namespace app {

namespace {

void set_up_run(rt::World& world, const BootOptions& o) {
  // The optional is tested, not its value, so a seed of 0 counts as given and does not fall back
  // to the clock.
  if (o.seed)
    world.random().seed(*o.seed);
  else
    world.random().seed_from_clock();
  auto& launch = world.state<rt::Launch>();
  launch.os = o.os;
  launch.headless = o.screen != BootOptions::Screen::window;
  launch.executable = o.executable;
  launch.args = o.args;
  launch.developer = o.developer;
  world.state<rt::ProgramCacheFolder>().folder = o.shader_cache_dir;
  if (!o.save_dir.empty() || !o.data_dir.empty()) {
    // This refers to the object that is about to be replaced, which works because the new value is
    // fully built from it before the assignment. A folder left empty in the options keeps its
    // present path.
    const auto& now = world.state<rt::StoragePaths>();
    world.state<rt::StoragePaths>() = rt::StoragePaths(o.save_dir.empty() ? now.save_dir() : o.save_dir,
                                                       o.data_dir.empty() ? now.data_root() : o.data_dir);
  }
  // Comes after the replacement above, which would otherwise overwrite the flag.
  world.state<rt::StoragePaths>().set_writable(o.saves_writable);
  world.state<rt::SaveWriter>().set_background(o.background_saves);
}

bool install_screen(rt::World& world, const BootOptions& o) {
  // With no screen asked for there is nothing that can fail, so this counts as success and the
  // boot goes on.
  if (o.screen == BootOptions::Screen::none) return true;
  // The first screen's picture is decoded, and the skeleton files read, while the window and
  // its context are made.
  if (o.game && o.first_room == frame::room::start_room && frame::plays_splash(o.os))
    rt::decode_ahead(world, {frame::kSplashSprite});
  rt::read_skeletons_ahead(world);
  rt::WindowOptions window;
  window.width = o.window_width;
  window.height = o.window_height;
  window.headless = o.screen == BootOptions::Screen::offscreen;
  // A window nobody sees shows no icon.
  if (!window.headless) window.icon = world.state<rt::StoragePaths>().data_root() / "icon.png";
  return rt::install_display(world, window);
}

void register_game(rt::World& world) {
  services::register_services(world);
  localisation::register_localisation(world);
  // The menus' rooms before the frame's, which only fills in rooms nobody registered.
  menus::register_menus(world);
  race::register_race(world);
  frame::add_frame_rooms(world);
  // Last, so that the claw machine takes room 5 from any stand-in registered before it.
  menus::claw::register_prize_claw(world);
}

}  // namespace

bool boot(rt::World& world, const BootOptions& o) {
  set_up_run(world, o);
  // The sound output opens while the window does.
  if (o.audio) rt::open_audio_ahead(world);
  if (!install_screen(world, o)) {
    world.log().line("boot: no OpenGL 3.3 window can be opened");
    return false;
  }
  if (o.audio) rt::install_audio(world);
  if (o.physics) {
    rt::install_motion(world);
    rt::install_physics(world);
  }
  world.set_fps(60);
  sdk::install_remote_assets(world);
  if (o.game) register_game(world);
  if (o.platform_services) sdk::AssetCopy_start(world);
  sdk::sdk_script(world).answers = o.platform_services;
  for (const auto& what : o.sdk_script) sdk::apply_sdk_script(world, what);
  // The rooms have to be registered by now. Only an empty optional skips this; a room numbered 0
  // is still entered.
  if (o.first_room) world.start_in(*o.first_room);
  return true;
}

}  // namespace app
