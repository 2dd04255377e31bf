/*
 * Sets an object up from its record, then spawns the records nested in it.
 */
#include "race/terrain/map_object.h"

#include "race/map/MapValues.h"
#include "race/terrain/map_spawn.h"

namespace race {

void map_object::init() {
  if (inited == 1 || !alive()) return;
  // inited stays 0 here, and the nested records are not spawned.
  if (!init_from_record()) return;
  const auto origin = data.is_object() && data.contains("world_pos") ? map_pos(data["world_pos"]) : std::nullopt;
  if (origin) map_spawn_from_data(world(), data, origin->x, origin->y);
  inited = 1;
}

}  // namespace race
