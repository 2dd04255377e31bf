/*
 * Turns single JSON values into checked C++ values, testing the kind before each get because get
 * throws on a mismatch. Larger readings are built from smaller ones and fail as soon as one part
 * does: positions use map_number, mesh ranges use whole, and colours use channel or whole
 * depending on their form.
 */
#include "race/map/MapValues.h"

#include <cmath>
#include <string>

namespace race {

using nlohmann::json;

std::optional<double> map_number(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double d = value.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate) return std::nullopt;
  return d;
}

bool is_flag(const json& value) { return value.is_boolean() || value.is_number(); }

// A value of the wrong kind reads as not set, just like a missing key; is_flag is what tells them
// apart.
bool map_flag(const json& record, std::string_view key) {
  if (!record.is_object()) return false;
  auto it = record.find(std::string(key));
  if (it == record.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0.0;
  return false;
}

std::optional<MapPos> map_pos(const json& value) {
  if (!value.is_object()) return std::nullopt;
  auto x = value.find("_x");
  auto y = value.find("_y");
  if (x == value.end() || y == value.end()) return std::nullopt;
  auto nx = map_number(*x);
  auto ny = map_number(*y);
  if (!nx || !ny) return std::nullopt;
  return MapPos{*nx, *ny};
}

json pos_json(MapPos pos) { return json{{"_x", pos.x}, {"_y", pos.y}}; }

namespace {

std::optional<int> channel(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double d = value.get<double>();
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!(d >= 0 && d <= 255)) return std::nullopt;
  return static_cast<int>(std::lround(d));
}

std::optional<std::uint64_t> whole(const json& value) {
  // Comes first because is_number_integer is also true for unsigned values, and one above the
  // signed maximum would turn negative there.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer()) {
    const auto i = value.get<std::int64_t>();
    if (i < 0) return std::nullopt;
    return static_cast<std::uint64_t>(i);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // Below 9e15 a double still holds every whole number exactly. So 16.0 reads as 16, while 16.5
    // gives none.
    if (!(d >= 0 && d < 9e15) || std::floor(d) != d) return std::nullopt;
    return static_cast<std::uint64_t>(d);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> blend_number(const json& value) {
  if (value.is_array()) {
    if (value.size() < 3) return std::nullopt;
    auto r = channel(value[0]);
    auto g = channel(value[1]);
    auto b = channel(value[2]);
    if (!r || !g || !b) return std::nullopt;
    // For example, [255, 128, 0] gives 128 * 256 + 255 = 33023.
    return make_blend(*r, *g, *b);
  }
  auto n = whole(value);
  if (!n || *n > 0xffffff) return std::nullopt;
  return static_cast<std::uint32_t>(*n);
}

std::optional<MeshRange> mesh_range(const json& value) {
  // Only the form is checked; whether the range fits the blob is for the caller to test.
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  auto count = whole(value[0]);
  auto offset = whole(value[1]);
  if (!count || !offset) return std::nullopt;
  return MeshRange{*count, *offset};
}

json mesh_range_json(MeshRange range) { return json::array({range.byte_count, range.byte_offset}); }

}  // namespace race
