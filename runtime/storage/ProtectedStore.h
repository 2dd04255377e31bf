#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace rt {

// The protected save of a whole string-keyed map.
//
// On disk: one header line "hillhop-store 1 <checksum>" and the map as JSON. A save goes to a
// temporary file that is flushed and renamed over the old one, so a crash at any moment
// leaves the old store or the new one. A file that fails its checksum, is cut short or is
// not a store loads as missing.
namespace protected_store {

bool save(const std::filesystem::path& file, const nlohmann::json& map);
std::optional<nlohmann::json> load(const std::filesystem::path& file);

// The text a store file holds for map (exposed for the fuzz target and tests).
std::string encode(const nlohmann::json& map);
std::optional<nlohmann::json> decode(std::string_view text);

}  // namespace protected_store
}  // namespace rt
