#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "race/map/MapValues.h"

namespace race {

enum class RecordKind { ground, sprite, object };

// Objects the map format names but a race does not make: their records, and everything nested
// in them, are skipped.
bool is_skipped_object(std::string_view obj_index);

// Visits the records that a map spawns, in the loader's order: the "grounds", then "sprites",
// then "objects" of a record, each one's nested records right after it (depth first). parent is
// the record whose "world_pos" is the child's origin.
using RecordVisitor =
    std::function<void(const nlohmann::json& record, RecordKind kind, const nlohmann::json& parent)>;
void walk_map_records(const nlohmann::json& record, const RecordVisitor& visit);

// Where the track's left wall stands, in map coordinates with the origin at (0, 0): the first
// ground's "local_pos" plus the second point of its outline. None when the root has no first
// ground with two outline points.
std::optional<MapPos> left_wall_position(const nlohmann::json& root);

}  // namespace race
