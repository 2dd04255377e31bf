#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/harness/TempDir.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {

struct HarnessOptions {
  std::uint64_t seed = 12345;
  int os = kOsDesktop;
  std::filesystem::path data_root;  // empty: the build's data folder
  bool echo_log = false;
  // Installs the real renderer (and text and input) on SDL's offscreen driver.
  bool graphics = false;
  int window_width = 1024, window_height = 575;
};

// Drives a world as a player would, for tests: a temp save folder, a fixed seed, frames
// stepped by hand, touches and keys between frames.
class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  World& world() { return *world_; }
  const StoragePaths& paths() { return world_->state<StoragePaths>(); }
  const std::filesystem::path& save_dir() const { return save_dir_.path(); }

  void step(int frames = 1);
  // Steps until pred holds or max_frames have run; true when it held.
  template <class Pred>
  bool step_until(Pred pred, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
      if (pred()) return true;
      step();
    }
    return pred();
  }

  // Touches, in GUI coordinates or in room coordinates (mapped through view 0).
  void press(int device, double x, double y, bool gui = true);
  void move(int device, double x, double y, bool gui = true);
  void release(int device, double x, double y, bool gui = true);
  // Press in one frame, release in the next.
  void tap(int device, double x, double y, bool gui = true);
  void key_press(int key) { world_->input().key_press(key); }
  void key_release(int key) { world_->input().key_release(key); }
  void key_tap(int key);
  void back_key() { key_tap(key::back); }
  void post_async(nlohmann::json message) { world_->post_async(std::move(message)); }

  template <class T>
  T* find() {
    return world_->first<T>();
  }
  std::optional<nlohmann::json> load_store(const std::string& name);
  // The window as last presented, as PNG (graphics only).
  bool screenshot(const std::filesystem::path& file);

 private:
  double gui_x(double x, bool gui) const { return gui ? x : world_->view().gui_x_of(x); }
  double gui_y(double y, bool gui) const { return gui ? y : world_->view().gui_y_of(y); }

  TempDir save_dir_;
  std::unique_ptr<World> world_;
};

// The data folder the build produced (set by the build system), or "data" beside the
// working directory.
std::filesystem::path build_data_root();

}  // namespace rt
