/*
 * Turns a map file into live instances. The file is read and checked first, then its root record
 * is spawned inside a BlobScope, which makes the mesh bytes available. Each child record becomes
 * an instance that receives a copy of the record and runs init(); init() calls map_spawn_from_data
 * again for the nested lists, so the recursion passes through map_object.
 */
#include "race/terrain/map_spawn.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "frame/draw/image_cache.h"
#include "frame/instance_create.h"
#include "race/map/MapFile.h"
#include "race/map/MapValues.h"
#include "race/map/MapWalk.h"
#include "race/RaceState.h"
#include "race/terrain/MapObjectTypes.h"
#include "race/terrain/invisible_wall.h"
#include "race/terrain/race_spr.h"
#include "race/terrain/terrain_obj.h"
#include "runtime/core/World.h"
#include "runtime/storage/StoragePaths.h"

namespace race {

using nlohmann::json;

namespace {

struct Placement {
  double x, y, depth;
};

// The local position is rounded before the origin is added: origin 100.5 and local 10.6 give
// 111.5. A missing position counts as 0, 0 and a missing depth as 0.
Placement placement(const json& record, double ox, double oy) {
  const auto local = record.contains("local_pos") ? map_pos(record["local_pos"]) : std::nullopt;
  const auto depth = record.contains("_depth") ? map_number(record["_depth"]) : std::nullopt;
  return {ox + std::round(local ? local->x : 0), oy + std::round(local ? local->y : 0), depth.value_or(0)};
}

// The instance gets its own copy, so what init() writes there does not reach the parent's tree.
// "origin_pos" has to be in place before init() runs, as the nested spawn starts inside it.
void hand_record(map_object& inst, const json& record, const json& parent) {
  inst.data = record;
  inst.data["origin_pos"] = parent.contains("world_pos") ? parent["world_pos"] : pos_json({});
  inst.init();
}

// Packs red into the high byte, green into the middle and blue into the low one: 255, 128, 0
// becomes 0xFF8000.
std::uint32_t screen_colour(std::uint32_t blend) {
  return (std::uint32_t(blend_red(blend)) << 16) | (std::uint32_t(blend_green(blend)) << 8) | blend_blue(blend);
}

void spawn_sprite(rt::World& world, json& record, const json& parent, double ox, double oy) {
  const Placement at = placement(record, ox, oy);
  auto& spr = world.create<race_spr>(at.x, at.y, at.depth);
  if (auto blend = blend_number(record.value("blend", json())); blend) {
    // Written back as a number before the record is copied, so the sprite's own data holds the
    // number too.
    record["blend"] = *blend;
    spr.image_blend = screen_colour(*blend);
  }
  spr.sprite_index = frame::load_sprite(world, record.value("global_name", ""), record.value("path", ""));
  spr.image_angle = map_number(record.value("angle", json())).value_or(0);
  spr.image_xscale = spr.image_yscale = map_number(record.value("scale", json())).value_or(1);
  // Handed over last, so init() finds the picture, angle and scale already set.
  hand_record(spr, record, parent);
}

void spawn_object(rt::World& world, const json& record, const json& parent, double ox, double oy) {
  const std::string name = record.value("obj_index", "");
  // Tested before the lookup, so a skipped name is not reported as missing.
  if (is_skipped_object(name)) return;
  auto& types = world.state<MapObjectTypes>();
  auto it = types.by_name.find(name);
  if (it == types.by_name.end()) {
    // insert() answers true only for a name not yet in the set. Returning without an instance also
    // leaves out whatever is nested in the record.
    if (types.reported_missing.insert(name).second)
      world.log().line("map: no object type " + name + "; its records are skipped");
    return;
  }
  const Placement at = placement(record, ox, oy);
  hand_record(it->second(world, at.x, at.y, at.depth), record, parent);
}

// A missing key or a value that is not an array spawns nothing. Children are walked by reference,
// so changing the array's size during the walk would invalidate the loop.
void spawn_list(rt::World& world, json& record, const char* key, double ox, double oy) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_array()) return;
  // Spawning may write into the records (colours, "closed"), never add or remove them.
  for (json& child : *it) {
    if (!child.is_object()) continue;
    if (std::string_view(key) == "grounds") {
      const Placement at = placement(child, ox, oy);
      hand_record(world.create<terrain_obj>(at.x, at.y, at.depth), child, record);
    } else if (std::string_view(key) == "sprites") {
      spawn_sprite(world, child, record, ox, oy);
    } else {
      spawn_object(world, child, record, ox, oy);
    }
  }
}

// Holds the map's blob for the length of one spawn.
struct BlobScope {
  // The pointer refers to a map owned by the caller, which must outlive the scope.
  BlobScope(rt::World& w, const MapFile& map) : world(w) {
    world.state<SpawnState>().map = &map;
    world.state<RaceState>().load_buffer = 1;
  }
  // Being a destructor, this also runs when an exception unwinds the spawn, so no pointer to a
  // dead map stays behind. It sets null, not the former value, so scopes must not be nested.
  ~BlobScope() {
    world.state<SpawnState>().map = nullptr;
    world.state<RaceState>().load_buffer = -1;
  }
  rt::World& world;
};

}  // namespace

void map_spawn_from_data(rt::World& world, json& record, double ox, double oy) {
  if (!record.is_object()) return;
  // The order matters to whatever looks for earlier instances: grounds, with all that is nested in
  // them, exist before this record's first sprite, and sprites before its objects.
  spawn_list(world, record, "grounds", ox, oy);
  spawn_list(world, record, "sprites", ox, oy);
  spawn_list(world, record, "objects", ox, oy);
}

// The span is a view, not a copy, so it should be used during the spawn and not kept.
std::span<const std::uint8_t> spawning_mesh_bytes(rt::World& world, const json& record) {
  const MapFile* map = world.state<SpawnState>().map;
  return map ? map->mesh_bytes(record) : std::span<const std::uint8_t>{};
}

std::optional<double> map_spawn_from_buffer_file(rt::World& world, std::string file_name) {
  // "city" becomes "city.txt", while "city.json" stays as it is.
  if (!std::filesystem::path(file_name).has_extension()) file_name += ".txt";
  const auto file = world.state<rt::StoragePaths>().data_file(file_name);
  if (!file) {
    world.log().line("map: " + file_name + ": not inside the data folder");
    return std::nullopt;
  }
  auto read = MapFile::read(*file);
  if (!read) {
    world.log().line("map: " + read.error);
    return std::nullopt;
  }
  MapFile& map = *read.map;
  // Worked out before anything is created, so an unusable map leaves the world without half a
  // track.
  const auto wall = left_wall_position(map.root());
  if (!wall) {
    world.log().line("map: " + file_name + ": no first ground with two outline points");
    return std::nullopt;
  }
  // The top-level children take this as their "origin_pos".
  map.root()["world_pos"] = pos_json({});
  {
    // The inner block closes the scope as soon as the records are spawned; the wall below needs no
    // mesh bytes.
    BlobScope scope(world, map);
    map_spawn_from_data(world, map.root(), 0, 0);
  }
  frame::instance_create<invisible_wall>(world, wall->x, wall->y);
  return wall->x;
}

}  // namespace race
