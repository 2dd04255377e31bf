#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/Boot.h"
#include "app/CommandLine.h"
#include "runtime/core/FrameClock.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/StoragePaths.h"

namespace {

std::filesystem::path find_data_root(const std::string& given, const char* argv0) {
  if (!given.empty()) return given;
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  for (auto dir : {exe.parent_path() / "data", exe.parent_path().parent_path() / "share" / "hillhop"})
    if (std::filesystem::is_directory(dir, ec)) return dir;
  return exe.parent_path() / "data";
}

void run(rt::World& world, const app::Options& options) {
  rt::FrameClock clock;
  auto last = std::chrono::steady_clock::now();
  long frames = 0;
  while (!world.ended() && (!options.frames || frames < *options.frames)) {
    if (options.headless) {
      world.run_frame();
      ++frames;
      continue;
    }
    auto now = std::chrono::steady_clock::now();
    int due = clock.advance(std::chrono::duration<double>(now - last).count(), world.fps());
    last = now;
    for (int i = 0; i < due && !world.ended(); ++i, ++frames) world.run_frame();
    std::this_thread::sleep_for(std::chrono::duration<double>(clock.until_next(world.fps())));
  }
}

}  // namespace

int main(int argc, char** argv) {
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

  rt::World world;
  if (options.seed)
    world.random().seed(*options.seed);
  else
    world.random().seed_from_clock();
  auto& launch = world.state<rt::Launch>();
  launch.os = options.os;
  launch.headless = options.headless;
  launch.executable = argv[0];
  launch.args.assign(argv + 1, argv + argc);
  world.state<rt::StoragePaths>() =
      rt::StoragePaths(options.save_dir.empty() ? rt::StoragePaths::default_save_dir() : std::filesystem::path(options.save_dir),
                       find_data_root(options.data_dir, argv[0]));

  if (!app::boot(world)) return 1;
  run(world, options);
  return 0;
}
