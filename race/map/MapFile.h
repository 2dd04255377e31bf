#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "race/map/MapVertex.h"

namespace race {

struct MapReadResult;

// A race track as stored on disk: the 64-byte header holding the JSON length L, the JSON record
// tree, and the vertex blob of the meshes the records address with their "vertex" keys.
//
// Reading checks the whole file before anything is handed out, so a record the reader returns
// has every required key of the right kind and every mesh range inside the blob.
class MapFile {
 public:
  static constexpr std::size_t kHeaderBytes = 64;

  MapFile(nlohmann::json root, std::vector<std::uint8_t> blob);
  MapFile(const MapFile&) = default;
  MapFile(MapFile&&) = default;
  MapFile& operator=(const MapFile&) = default;
  MapFile& operator=(MapFile&&) = default;
  ~MapFile();

  // Reads a map file; on failure the result's error names the file and the fault.
  static MapReadResult read(const std::filesystem::path& file);
  // The same from bytes already in memory; file_name only labels the error.
  static MapReadResult parse(std::span<const std::uint8_t> bytes, std::string_view file_name);

  nlohmann::json& root() { return root_; }
  const nlohmann::json& root() const { return root_; }
  std::span<const std::uint8_t> blob() const;

  // The bytes of the mesh a ground or road record addresses; empty when the record has no
  // valid "vertex" range.
  std::span<const std::uint8_t> mesh_bytes(const nlohmann::json& record) const;
  Mesh mesh(const nlohmann::json& record) const;

 private:
  // The file is kept whole as it was read; the blob is its tail from blob_start_.
  MapFile(nlohmann::json root, std::string file_bytes, std::size_t blob_start)
      : root_(std::move(root)), bytes_(std::move(file_bytes)), blob_start_(blob_start) {}
  static MapReadResult from_bytes(std::string bytes, std::string_view file_name);

  nlohmann::json root_;
  std::string bytes_;
  std::size_t blob_start_ = 0;
};

struct MapReadResult {
  std::optional<MapFile> map;
  std::string error;  // "<file>: <problem>" when map is empty
  explicit operator bool() const { return map.has_value(); }
};

}  // namespace race
