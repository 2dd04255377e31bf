#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace race {

// Records may nest (a ground may hold its own objects); deeper trees than this are refused so
// that neither the checker nor the loader's depth-first spawn can run out of stack.
inline constexpr int kMaxRecordNesting = 32;

// The first fault of a map's record tree against the format, as "<where>: <problem>", or none.
// Checks every required key and its kind, that every "vertex" range lies inside a blob of
// blob_size bytes and holds whole vertices, that collision has the points it needs, that the
// root has a first ground with two outline points and that a finish line is placed.
std::optional<std::string> find_map_fault(const nlohmann::json& root, std::uint64_t blob_size);

}  // namespace race
