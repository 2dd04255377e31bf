// Feeds arbitrary bytes to the map reader: it must answer with a map or an error, never crash,
// and a map it accepts must be safe to walk with every mesh it addresses.
#include <cstddef>
#include <cstdint>
#include <span>

#include "race/map/MapFile.h"
#include "race/map/MapValues.h"
#include "race/map/MapWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = race::MapFile::parse(std::span<const std::uint8_t>(data, size), "fuzz.txt");
  if (!read) {
    if (read.error.empty()) __builtin_trap();
    return 0;
  }
  const race::MapFile& map = *read.map;
  std::size_t vertices = 0;
  race::walk_map_records(
      map.root(), [&](const nlohmann::json& rec, race::RecordKind kind, const nlohmann::json&) {
        (void)race::map_pos(rec["local_pos"]);
        if (kind != race::RecordKind::ground) return;
        if (map.mesh_bytes(rec).empty() && race::mesh_range(rec["vertex"])->byte_count != 0) __builtin_trap();
        vertices += map.mesh(rec).size();
        (void)race::blend_number(rec["blend"]);
        for (const auto& road : rec.value("_roads", nlohmann::json::array()))
          vertices += map.mesh(road).size();
      });
  return vertices == SIZE_MAX;
}
