#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/screens/room_numbers.h"
#include "runtime/core/Launch.h"

namespace rt {
class World;
}

namespace app {

// How to assemble a world. The game's executable, the test harness (tests/support) and every
// test that needs the game boot through app::boot with these; a test switches off what it
// does not need, it never installs a subset by hand.
struct BootOptions {
  // The screen: none (headless logic: drawing does nothing), an offscreen window on SDL's
  // offscreen driver (screen tests, --headless), or a real window, which fails the boot where
  // there is no display (a game nobody can see must not run on).
  enum class Screen { none, offscreen, window };
  Screen screen = Screen::window;
  int window_width = 1024, window_height = 575;
  bool audio = true;    // the audio device; without it sounds play on a silent stand-in
  bool physics = true;  // the physics worlds and the motion paths
  // The game's rooms, object types and links; without them the world holds only the
  // runtime modules above (a test builds its own rooms).
  bool game = true;
  // The platform services' stand-ins that report by themselves (the Android asset copy).
  bool platform_services = true;
  // The room entered at the end; none: the caller enters one itself.
  std::optional<int> first_room = frame::room::start_room;

  // Where saves and data live; empty: the world's paths stay as they are.
  std::filesystem::path save_dir, data_dir;
  // Where linked shader programs are kept between runs; empty: compiled at every run.
  std::filesystem::path shader_cache_dir;
  // False when another game holds the save folder: this one reads it and never writes.
  bool saves_writable = true;
  std::optional<std::uint64_t> seed;  // none: from the clock
  int os = rt::kOsDesktop;            // the system the game behaves as (rt::kOs...)
  bool developer = false;             // --developer: developer keys and the layout editor
  std::string executable = "hillhop";
  std::vector<std::string> args;
  std::vector<std::string> sdk_script;  // what the platform stand-ins are scripted to do (--sdk)
};

// Assembles the world by the options and enters the first room. False when it cannot start
// (no OpenGL 3.3 context for a screen that was asked for); the reason is logged.
bool boot(rt::World& world, const BootOptions& options);

}  // namespace app
