#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace race {

// Readings of the small value kinds a map record holds. Each reading is total: a value of the
// wrong kind reads as none, so the loader never throws on a record the checker let through.

struct MapPos {
  double x = 0, y = 0;
};

// A [byte_count, byte_offset] pair addressing a mesh in the vertex blob.
struct MeshRange {
  std::uint64_t byte_count = 0;
  std::uint64_t byte_offset = 0;
};

// A flag is a number or a boolean, set when true (non-zero); missing counts as not set.
bool map_flag(const nlohmann::json& record, std::string_view key);
bool is_flag(const nlohmann::json& value);

// A position object {"_x": .., "_y": ..}.
std::optional<MapPos> map_pos(const nlohmann::json& value);
nlohmann::json pos_json(MapPos pos);

// A colour as [r, g, b] or as the number blue * 65536 + green * 256 + red.
std::optional<std::uint32_t> blend_number(const nlohmann::json& value);
inline std::uint8_t blend_red(std::uint32_t c) { return c & 0xff; }
inline std::uint8_t blend_green(std::uint32_t c) { return (c >> 8) & 0xff; }
inline std::uint8_t blend_blue(std::uint32_t c) { return (c >> 16) & 0xff; }
inline std::uint32_t make_blend(int r, int g, int b) {
  return static_cast<std::uint32_t>(b) * 65536u + static_cast<std::uint32_t>(g) * 256u +
         static_cast<std::uint32_t>(r);
}

std::optional<MeshRange> mesh_range(const nlohmann::json& value);
nlohmann::json mesh_range_json(MeshRange range);

// A JSON number that is finite; positions and depths are also kept within a size that any
// integer conversion of the loader can hold.
std::optional<double> map_number(const nlohmann::json& value);
inline constexpr double kMaxCoordinate = 1e9;

}  // namespace race
