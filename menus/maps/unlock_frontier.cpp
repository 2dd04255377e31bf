/*
 * Reads the unlock frontier out of the progress map, checking each level before using it.
 */
#include "menus/maps/unlock_frontier.h"

#include "frame/FrameState.h"
#include "runtime/core/World.h"

namespace menus {

Frontier unlock_frontier(rt::World& world) {
  const auto& map = world.state<frame::FrameState>().progress_map;
  Frontier f;
  if (!map.is_object() || !map.contains("maps_progress")) return f;
  const auto& mp = map["maps_progress"];
  if (!mp.is_object()) return f;
  // Season and map are checked separately, so a damaged one stays 0 while the other is kept.
  if (mp.contains("season") && mp["season"].is_number()) f.season = static_cast<int>(mp["season"].get<double>());
  if (mp.contains("map") && mp["map"].is_number()) f.map = static_cast<int>(mp["map"].get<double>());
  return f;
}

}  // namespace menus
