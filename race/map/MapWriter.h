#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "race/map/MapVertex.h"

namespace race {

// Builds a map file: meshes go into the vertex blob one after another, each answered with the
// "vertex" value a record stores; the file is the header, the JSON text and the blob.
class MapWriter {
 public:
  nlohmann::json add_mesh(std::span<const MapVertex> vertices);
  const std::vector<std::uint8_t>& blob() const { return blob_; }

  // The reserved header bytes are written as zeros.
  std::vector<std::uint8_t> file_bytes(const nlohmann::json& root) const;
  bool write(const std::filesystem::path& file, const nlohmann::json& root) const;

 private:
  std::vector<std::uint8_t> blob_;
};

}  // namespace race
