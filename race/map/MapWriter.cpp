/*
 * Gathers the vertex bytes of added meshes, then joins header, JSON text and blob in one buffer.
 * The blob only grows, so ranges handed out earlier stay right when more meshes follow.
 */
#include "race/map/MapWriter.h"

#include <algorithm>
#include <string>

#include "race/map/MapFile.h"
#include "race/map/MapValues.h"
#include "runtime/storage/Files.h"

namespace race {

nlohmann::json MapWriter::add_mesh(std::span<const MapVertex> vertices) {
  // Taken before appending, while the blob's size is still this mesh's offset: 3 vertices after a
  // mesh of 4 give 60 bytes at 80.
  const MeshRange range{vertices.size() * kVertexBytes, blob_.size()};
  for (const auto& v : vertices) append_vertex(blob_, v);
  return mesh_range_json(range);
}

std::vector<std::uint8_t> MapWriter::file_bytes(const nlohmann::json& root) const {
  const std::string text = root.dump();
  const std::uint64_t length = text.size();
  std::vector<std::uint8_t> out(MapFile::kHeaderBytes + text.size() + blob_.size(), 0);
  // Lowest byte first: a length of 300 is stored as 44, 1 and six zeros.
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(length >> (8 * i));
  std::copy(text.begin(), text.end(), out.begin() + MapFile::kHeaderBytes);
  std::copy(blob_.begin(), blob_.end(),
            out.begin() + static_cast<std::ptrdiff_t>(MapFile::kHeaderBytes + text.size()));
  return out;
}

bool MapWriter::write(const std::filesystem::path& file, const nlohmann::json& root) const {
  const auto bytes = file_bytes(root);
  return rt::write_text_file(file,
                             std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace race
