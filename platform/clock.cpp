/*
 * Gives the game's time, from the fixed value in PlatformState if set, else from the system clock;
 * the year is derived from the same source.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

#include "platform/PlatformState.h"
#include "runtime/core/World.h"

namespace sdk {

std::int64_t now(rt::World& world) {
  if (auto fixed = world.state<PlatformState>().fixed_now) return *fixed;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int calendar_year(rt::World& world) {
  const auto seconds = static_cast<std::time_t>(now(world));
  std::tm local{};
  // A time that cannot be converted falls back to 1970.
  if (!localtime_r(&seconds, &local)) return 1970;
  // tm_year counts from 1900, so 124 means 2024.
  return local.tm_year + 1900;
}

void set_now(rt::World& world, std::int64_t seconds_since_epoch) {
  world.state<PlatformState>().fixed_now = seconds_since_epoch;
}

void use_system_clock(rt::World& world) { world.state<PlatformState>().fixed_now.reset(); }

}  // namespace sdk
