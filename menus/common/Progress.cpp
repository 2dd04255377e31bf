/*
 * Reads and writes numbers in the progress map held in the frame state, with money as one key
 * among them; writes change memory only.
 */
#include "menus/common/Progress.h"

#include <string>

#include "frame/FrameState.h"
#include "runtime/core/World.h"

namespace menus {

long long progress_number(rt::World& world, std::string_view key, long long fallback) {
  const auto& map = world.state<frame::FrameState>().progress_map;
  if (!map.is_object()) return fallback;
  auto it = map.find(std::string(key));
  if (it == map.end() || !it->is_number()) return fallback;
  // Read as a double first, so a stored 2.9 is accepted and cut to 2.
  return static_cast<long long>(it->get<double>());
}

void set_progress_number(rt::World& world, std::string_view key, long long value) {
  auto& map = world.state<frame::FrameState>().progress_map;
  // A map that is not an object is replaced by an empty one, dropping what it held.
  if (!map.is_object()) map = nlohmann::json::object();
  map[std::string(key)] = value;
}

long long money(rt::World& world) { return progress_number(world, "money"); }

void add_money(rt::World& world, long long coins) { set_progress_number(world, "money", money(world) + coins); }

}  // namespace menus
