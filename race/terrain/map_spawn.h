#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>

namespace rt {
class World;
}

namespace race {

class MapFile;

// The map being spawned: its vertex blob is read only while the spawn runs.
struct SpawnState {
  const MapFile* map = nullptr;
};

// Loads a map file (a name without an extension gets ".txt") and spawns it with its origin at
// (0, 0), then stands the invisible wall at the track's left end. Answers the wall's x (the
// caller's camera clamp), or none when the file cannot be read or is not a usable map: then
// one log line names the file and nothing is spawned.
std::optional<double> map_spawn_from_buffer_file(rt::World& world, std::string file_name);

// Spawns the "grounds", "sprites" and "objects" of a record at the origin, depth first.
// Anything but a record spawns nothing.
void map_spawn_from_data(rt::World& world, nlohmann::json& record, double origin_x, double origin_y);

// The bytes of the mesh a record addresses in the blob of the map being spawned; empty outside
// a spawn.
std::span<const std::uint8_t> spawning_mesh_bytes(rt::World& world, const nlohmann::json& record);

}  // namespace race
