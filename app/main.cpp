#include <algorithm>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "app/ProcessEnd.h"
#include "app/Script.h"
#include "frame/screens/swap_room.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/World.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/SaveFolderLock.h"
#include "runtime/storage/StoragePaths.h"

namespace {

std::filesystem::path find_data_root(const std::string& given, const char* argv0) {
  if (!given.empty()) return given;
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  // Installed beside the executable or under share/, or run from the build tree (build/app/hillhop
  // with build/data).
  const auto bin = exe.parent_path();
  for (auto dir : {bin / "data", bin.parent_path() / "share" / "hillhop", bin.parent_path() / "data"})
    if (std::filesystem::is_regular_file(dir / "assets.json", ec)) return dir;
  return exe.parent_path() / "data";
}

// $XDG_CACHE_HOME/hillhop/shaders, or ~/.cache/hillhop/shaders; none without a home.
std::filesystem::path shader_cache_dir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "hillhop" / "shaders";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".cache" / "hillhop" / "shaders";
  return {};
}

// The room is on screen by itself: entered, and no screen change fading or sliding over it.
bool fully_shown(rt::World& world, int room) {
  return world.room() == room && !world.pending_room() && !world.exists<frame::swap_room>();
}

void run(rt::World& world, const app::Options& options, std::optional<app::ScriptPlayer>& script) {
  rt::FrameClock clock;
  auto last = std::chrono::steady_clock::now();
  long frames = 0;
  bool shown = false;
  auto one_frame = [&] {
    if (script) script->before_frame(world);
    const bool shows = options.until_shown && fully_shown(world, *options.until_shown);
    world.run_frame();
    ++frames;
    shown = shown || shows;
  };
  auto over = [&] { return world.ended() || shown || (options.frames && frames >= *options.frames); };
  while (!over()) {
    if (options.headless) {
      // A headless run with a script and no frame count ends with the script.
      if (script && !options.frames && script->finished()) break;
      one_frame();
      continue;
    }
    auto now = std::chrono::steady_clock::now();
    int due = clock.advance(std::chrono::duration<double>(now - last).count(), world.fps());
    last = now;
    // The first frame is shown as soon as the game is ready; the pace starts from there.
    if (frames == 0) due = std::max(due, 1);
    for (int i = 0; i < due && !over(); ++i) one_frame();
    if (over()) break;
    std::this_thread::sleep_for(std::chrono::duration<double>(clock.until_next(world.fps())));
  }
}

// A headless run hears its sound through the audio library's loopback output alone, which needs
// none of the library's back-ends; left to itself, the library starts every sound-server client
// it knows at its first call (4 ms, and half a MiB that stays). Its documented override of the
// driver list keeps it to the silent one. Set before any thread starts; a list the user chose stays.
void keep_audio_to_loopback() { setenv("ALSOFT_DRIVERS", "null", 0); }

}  // namespace

int main(int argc, char** argv) {
  // Pictures, their textures in a software renderer and decoded sounds are large blocks that
  // come and go with the screens. With a fixed threshold they always get pages of their own,
  // which go back to the system when freed; the default threshold rises after the first such
  // block is freed and then keeps later ones in the heap, where freed memory stays with the game.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  auto parsed = app::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (auto* err = std::get_if<app::ParseError>(&parsed)) {
    std::fprintf(stderr, "hillhop: %s\n%s", err->message.c_str(), app::usage().c_str());
    return 2;
  }
  const auto& options = std::get<app::Options>(parsed);
  if (options.help) {
    std::fputs(app::usage().c_str(), stdout);
    return 0;
  }

  if (options.headless) keep_audio_to_loopback();

  std::optional<app::ScriptPlayer> script;
  if (!options.script.empty()) {
    auto text = rt::read_file_bounded(options.script, rt::kMaxRecordBytes, rt::Links::follow);
    if (!text) {
      std::fprintf(stderr, "hillhop: cannot read the script %s\n", options.script.c_str());
      return 2;
    }
    auto parsed_script = app::parse_script(*text);
    if (auto* err = std::get_if<app::ScriptError>(&parsed_script)) {
      std::fprintf(stderr, "hillhop: %s: %s\n", options.script.c_str(), err->message.c_str());
      return 2;
    }
    script.emplace(std::move(std::get<std::vector<app::ScriptCommand>>(parsed_script)));
  }

  app::BootOptions boot;
  boot.screen = options.headless ? app::BootOptions::Screen::offscreen : app::BootOptions::Screen::window;
  boot.seed = options.seed;
  boot.os = options.os;
  boot.executable = argv[0];
  boot.args.assign(argv + 1, argv + argc);
  boot.save_dir = options.save_dir.empty() ? rt::StoragePaths::default_save_dir()
                                           : std::filesystem::path(options.save_dir);
  boot.data_dir = find_data_root(options.data_dir, argv[0]);
  boot.shader_cache_dir = shader_cache_dir();
  boot.developer = options.developer;
  boot.sdk_script = options.sdk;
  if (std::error_code ec; !std::filesystem::is_regular_file(boot.data_dir / "assets.json", ec)) {
    std::fprintf(stderr, "hillhop: no game data in %s (it holds no assets.json); name the data folder with --data-dir\n",
                 boot.data_dir.c_str());
    return 1;
  }
  // Held until the game ends; without it this game reads the saves and writes nothing.
  std::string lock_problem;
  auto save_lock = rt::SaveFolderLock::acquire(boot.save_dir, &lock_problem);
  boot.saves_writable = save_lock.has_value();
  boot.background_saves = true;
  if (!save_lock) std::fprintf(stderr, "hillhop: save folder %s: %s\n", boot.save_dir.c_str(), lock_problem.c_str());
  rt::World world;
  if (!app::boot(world, boot)) {
    std::fprintf(stderr, options.headless ? "hillhop: no OpenGL 3.3 context can be made for --headless\n"
                                          : "hillhop: no display to open the game's window on (or no OpenGL 3.3); "
                                            "start with --headless to run without a window\n");
    return 1;
  }
  run(world, options, script);
  int status = 0;
  if (!options.screenshot.empty()) {
    auto* r = rt::Renderer::of(world);
    if (!r || !r->save_screenshot(options.screenshot)) {
      std::fprintf(stderr, "hillhop: cannot write the screenshot %s\n", options.screenshot.c_str());
      status = 1;
    }
  }
  app::end_process(world, status);
  return status;
}
