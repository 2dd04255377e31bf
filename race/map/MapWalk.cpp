/*
 * Walks the tree of map records and works out the left wall's place from the root. Missing or
 * wrongly shaped lists are passed over without an error.
 */
#include "race/map/MapWalk.h"

namespace race {

using nlohmann::json;

bool is_skipped_object(std::string_view obj_index) {
  return obj_index == "obj_sp_barrel" || obj_index == "obj_sp_box";
}

void walk_map_records(const json& record, const RecordVisitor& visit) {
  if (!record.is_object()) return;
  static constexpr std::pair<const char*, RecordKind> kLists[] = {
      {"grounds", RecordKind::ground}, {"sprites", RecordKind::sprite}, {"objects", RecordKind::object}};
  for (const auto& [key, kind] : kLists) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_array()) continue;
    for (const json& child : *it) {
      if (kind == RecordKind::object) {
        // An object without a string "obj_index" cannot match a skipped name, so it is still
        // visited.
        auto name = child.find("obj_index");
        if (name != child.end() && name->is_string() &&
            is_skipped_object(name->get_ref<const std::string&>()))
          continue;
      }
      // The visitor may get a child that is not an object; the recursion then returns at once.
      visit(child, kind, record);
      walk_map_records(child, visit);
    }
  }
}

std::optional<MapPos> left_wall_position(const json& root) {
  if (!root.is_object() || !root.contains("grounds") || !root["grounds"].is_array() || root["grounds"].empty())
    return std::nullopt;
  const json& first = root["grounds"][0];
  if (!first.is_object() || !first.contains("local_pos") || !first.contains("points")) return std::nullopt;
  auto at = map_pos(first["local_pos"]);
  const json& points = first["points"];
  if (!at || !points.is_array() || points.size() < 4) return std::nullopt;
  // The outline is a flat list x0, y0, x1, y1: with "local_pos" (100, 50) and points [0, 0, 5,
  // -20] the result is (105, 30).
  auto px = map_number(points[2]), py = map_number(points[3]);
  if (!px || !py) return std::nullopt;
  return MapPos{at->x + *px, at->y + *py};
}

}  // namespace race
