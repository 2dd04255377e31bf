#pragma once
#include <memory>
#include <optional>
#include <string>

#include "frame/FrameLinks.h"
#include "frame/FrameState.h"
#include "runtime/harness/Harness.h"
#include "support/DataRoot.h"
#include "support/FakePlatform.h"

namespace support {

// How a test wants the game. The defaults are a headless logic test: the whole game
// registered, no screen and no audio device, the fake platform recording what the game draws
// and plays, a temp data folder, a fixed seed, no room entered yet.
struct GameOptions {
  int os = 0;                          // the system the game behaves as (rt::kOs...)
  std::shared_ptr<DataRoot> data;      // none: a fresh empty one
  bool built_data = false;             // the build's data folder instead of a temp one
  bool graphics = false;               // the real renderer on SDL's offscreen driver
  int window_width = 1024, window_height = 575;  // the offscreen window's size, in pixels
  bool physics = false;                // the physics worlds and motion paths
  bool audio = false;                  // the frame-clocked loopback output instead of silence
  bool game = true;                    // false: the runtime only, the test builds its rooms
  std::optional<int> first_room;       // entered at boot (the start room: as the game starts)
};

// The game booted through app::boot as a test needs it, stepped by hand with touches and keys
// between frames (see rt::Harness). Frame, race, menus and services tests all use this.
class GameHarness {
 public:
  explicit GameHarness(int os = 0, std::shared_ptr<DataRoot> data = nullptr);
  explicit GameHarness(GameOptions options);

  rt::World& world() { return harness_.world(); }
  rt::Harness& h() { return harness_; }
  frame::FrameState& state() { return world().state<frame::FrameState>(); }
  frame::FrameLinks& links() { return world().state<frame::FrameLinks>(); }
  const DataRoot& data() { return *data_; }
  rt::Log& log() { return world().log(); }

  // Enters a room at once, as the start of a test.
  void enter(int room) { world().start_in(room); }
  // A bare room the test needs (a screen another subsystem will provide).
  void add_room(int id, const std::string& name);

  FakePlatform platform;  // installed unless the options ask for graphics
  std::string device_language = "en";

 private:
  std::shared_ptr<DataRoot> data_;
  rt::Harness harness_;
};

}  // namespace support
