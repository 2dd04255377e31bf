/*
 * Finds curves by name, reading each file on the first request and keeping the result in the
 * world's CurveLibrary. Failures are kept as well, as the flat curve, so a bad name or file is
 * tried and logged once rather than on every call.
 */
#include "runtime/motion/CurveLibrary.h"

#include <nlohmann/json.hpp>

#include "runtime/assets/AssetManifest.h"
#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/JsonText.h"
#include "runtime/storage/StoragePaths.h"

namespace rt {

namespace {

std::optional<nlohmann::json> read_json(World& world, std::string_view relative) {
  auto file = world.state<StoragePaths>().data_file(relative);
  auto text = file ? read_file_bounded(*file, kMaxListBytes, Links::follow) : std::nullopt;
  if (!text) return std::nullopt;
  return parse_json(*text);
}

void read_manifest(World& world, CurveLibrary& library) {
  library.manifest_read = true;
  // If two entries share a name, the later one wins.
  for (const CurveEntry& entry : asset_manifest(world).curves) library.files[entry.name] = entry.file;
}

Curve load(World& world, const CurveLibrary& library, std::string_view name) {
  auto listed = library.files.find(name);
  if (listed == library.files.end()) {
    world.log().line("curve: no curve " + std::string(name) + ", using 1");
    return Curve();
  }
  auto json = read_json(world, listed->second);
  // This text stands when there is no JSON to parse; a failing parse replaces it with its own
  // reason.
  std::string error = "cannot read the file";
  std::optional<Curve> curve = json ? Curve::parse(*json, &error) : std::nullopt;
  if (!curve) {
    world.log().line("curve: " + listed->second + ": " + error + ", using 1");
    return Curve();
  }
  return *curve;
}

}  // namespace

const Curve& curve(World& world, std::string_view name) {
  auto& library = world.state<CurveLibrary>();
  if (auto it = library.loaded.find(name); it != library.loaded.end()) return it->second;
  if (!library.manifest_read) read_manifest(world, library);
  // Map elements stay in place as others are added, so a returned reference survives later loads.
  return library.loaded.emplace(std::string(name), load(world, library, name)).first->second;
}

}  // namespace rt
