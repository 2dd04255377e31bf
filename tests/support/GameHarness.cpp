/*
 * Boots the game the way a test's options ask and readies it for stepping by hand. The options
 * become harness options and boot options that share one seed and one system number. Once the boot
 * succeeds, the fake platform takes over where no graphics were asked for, and the first room is
 * entered last, so its start already meets the fake.
 */
#include "support/GameHarness.h"

#include <cstdio>
#include <cstdlib>

#include "app/Boot.h"
#include "frame/screens/plain_room.h"

namespace support {

namespace {

constexpr std::uint64_t kSeed = 12345;

rt::HarnessOptions harness_options(const GameOptions& o, const DataRoot& data) {
  rt::HarnessOptions h;
  h.seed = kSeed;
  h.os = o.os;
  if (!o.built_data) h.data_root = data.dir.path();
  return h;
}

GameOptions options_for(int os, std::shared_ptr<DataRoot> data) {
  GameOptions o;
  o.os = os;
  o.data = std::move(data);
  return o;
}

}  // namespace

GameHarness::GameHarness(int os, std::shared_ptr<DataRoot> data)
    : GameHarness(options_for(os, std::move(data))) {}

// data_ is declared before harness_, so the folder exists by the time harness_options reads its
// path.
GameHarness::GameHarness(GameOptions o)
    : data_(o.data ? o.data : std::make_shared<DataRoot>()), harness_(harness_options(o, *data_)) {
  app::BootOptions boot;
  boot.screen = o.graphics ? app::BootOptions::Screen::offscreen : app::BootOptions::Screen::none;
  boot.window_width = o.window_width;
  boot.window_height = o.window_height;
  boot.audio = o.audio;
  boot.physics = o.physics;
  boot.game = o.game;
  boot.platform_services = false;
  boot.first_room = std::nullopt;
  boot.seed = kSeed;
  boot.os = o.os;
  if (!app::boot(world(), boot)) {
    // A test that asked for graphics cannot mean anything without them.
    const auto& lines = log().history();
    std::fprintf(stderr, "harness: the game does not boot: %s\n", lines.empty() ? "" : lines.back().c_str());
    std::abort();
  }
  if (o.game && !o.graphics) {
    platform.install(world());
    world().set_animation_source(&platform);
    // The lambda reads device_language at each call, so a test can change the language after
    // construction.
    links().get_lang = [this](rt::World&) { return device_language; };
  }
  if (o.first_room) enter(*o.first_room);
}

void GameHarness::add_room(int id, const std::string& name) {
  world().add_room(frame::plain_room(id, name.c_str()));
}

}  // namespace support
