/*
 * Builds a world on a temporary save folder and drives it by hand. The constructor fills in the
 * storage paths and launch state before it installs the optional offscreen display. Press, move,
 * release and the single key calls only pass input on, so the caller must step() for a frame to
 * run with it; tap() and key_tap() step by themselves.
 */
#include "runtime/harness/Harness.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/display/Display.h"
#include "runtime/gfx/Renderer.h"
#include "runtime/storage/ProtectedStore.h"

#ifndef HILLHOP_BUILD_DATA_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define HILLHOP_BUILD_DATA_DIR "data"
#endif

namespace rt {

std::filesystem::path build_data_root() { return HILLHOP_BUILD_DATA_DIR; }

Harness::Harness(HarnessOptions options) : world_(std::make_unique<World>(options.seed)) {
  world_->log().set_echo(options.echo_log);
  auto root = options.data_root.empty() ? build_data_root() : options.data_root;
  world_->state<StoragePaths>() = StoragePaths(save_dir_.path(), root);
  auto& launch = world_->state<Launch>();
  launch.os = options.os;
  launch.headless = true;
  launch.executable = "hillhop";
  if (options.graphics) {
    WindowOptions window;
    window.width = options.window_width;
    window.height = options.window_height;
    window.headless = true;
    if (!install_display(*world_, window)) {
      // A test that asked for graphics cannot mean anything without them.
      std::fprintf(stderr, "harness: no graphics: %s\n", world_->log().history().back().c_str());
      std::abort();
    }
  }
}

// The world is destroyed first, while its save folder still exists; save_dir_ removes the folder
// afterwards.
Harness::~Harness() { world_.reset(); }

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) world_->run_frame();
}

void Harness::press(int device, double x, double y, bool gui) {
  world_->input().touch_press(device, gui_x(x, gui), gui_y(y, gui));
}

void Harness::move(int device, double x, double y, bool gui) {
  world_->input().touch_move(device, gui_x(x, gui), gui_y(y, gui));
}

void Harness::release(int device, double x, double y, bool gui) {
  world_->input().touch_release(device, gui_x(x, gui), gui_y(y, gui));
}

void Harness::tap(int device, double x, double y, bool gui) {
  press(device, x, y, gui);
  step();
  release(device, x, y, gui);
  step();
}

// No frame runs after the release, unlike in tap(), so the next step is the first with the key up.
void Harness::key_tap(int key) {
  key_press(key);
  step();
  key_release(key);
}

bool Harness::screenshot(const std::filesystem::path& file) {
  Renderer* r = Renderer::of(*world_);
  return r && r->save_screenshot(file);
}

// Gives nothing when paths() yields no file for the name.
std::optional<nlohmann::json> Harness::load_store(const std::string& name) {
  auto file = paths().save_file(name);
  return file ? protected_store::load(*file) : std::nullopt;
}

}  // namespace rt
