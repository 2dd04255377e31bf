/*
 * Fills the world's table of map object types with one factory for each road prop, keyed by the
 * "obj_index" a map record carries. The spawner looks names up in that table, so this has to run
 * before a map is spawned. A repeated call only overwrites the same keys.
 */
#include "race/props/register_props.h"

#include "race/props/sp_barrel.h"
#include "race/props/sp_box.h"
#include "race/props/sp_coin.h"
#include "race/props/sp_mud.h"
#include "race/props/sp_nitro_can.h"
#include "race/props/sp_water_bottle.h"
#include "race/terrain/MapObjectTypes.h"
#include "runtime/core/World.h"

namespace race {

void register_props(rt::World& world) {
  auto& types = world.state<MapObjectTypes>().by_name;
  types["obj_sp_coin"] = map_object_factory<sp_coin>();
  types["obj_sp_nitro_can"] = map_object_factory<sp_nitro_can>();
  types["obj_sp_mud"] = map_object_factory<sp_mud>();
  types["obj_sp_water_bottle"] = map_object_factory<sp_water_bottle>();
  types["obj_sp_box"] = map_object_factory<sp_box>();
  types["obj_sp_barrel"] = map_object_factory<sp_barrel>();
}

}  // namespace race
