#include "race/map/MapFile.h"

#include "race/map/MapCheck.h"
#include "race/map/MapValues.h"
#include "runtime/storage/Buffer.h"
#include "runtime/storage/JsonText.h"

namespace race {

using nlohmann::json;

namespace {

MapReadResult fail(std::string_view file, const std::string& problem) {
  return MapReadResult{std::nullopt, std::string(file) + ": " + problem};
}

MapReadResult parse_buffer(const rt::Buffer& buffer, std::string_view file_name);

}  // namespace

MapReadResult MapFile::read(const std::filesystem::path& file) {
  auto buffer = rt::Buffer::load(file);
  if (!buffer) return fail(file.string(), "cannot be read");
  return parse_buffer(*buffer, file.string());
}

MapReadResult MapFile::parse(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  return parse_buffer(rt::Buffer(std::vector<std::uint8_t>(bytes.begin(), bytes.end())), file_name);
}

namespace {

MapReadResult parse_buffer(const rt::Buffer& buffer, std::string_view file_name) {
  if (buffer.size() < MapFile::kHeaderBytes)
    return fail(file_name, "is " + std::to_string(buffer.size()) + " bytes, shorter than the 64-byte header");
  const std::uint64_t json_length = *buffer.read_u64_le(0);
  auto text = buffer.read_text(MapFile::kHeaderBytes, json_length);
  if (!text)
    return fail(file_name, "JSON length " + std::to_string(json_length) + " runs past the end of the file (" +
                               std::to_string(buffer.size()) + " bytes)");
  if (rt::json_nesting(*text) > rt::kMaxJsonNesting)
    return fail(file_name, "JSON nests deeper than " + std::to_string(rt::kMaxJsonNesting) + " levels");
  json root;
  try {
    root = json::parse(*text);
  } catch (const json::exception& e) {
    return fail(file_name, std::string("bad JSON: ") + e.what());
  }
  const std::uint64_t blob_start = MapFile::kHeaderBytes + json_length;
  auto blob = buffer.range(blob_start, buffer.size() - blob_start);
  if (auto fault = find_map_fault(root, blob->size())) return fail(file_name, *fault);
  return MapReadResult{MapFile(std::move(root), std::vector<std::uint8_t>(blob->begin(), blob->end())), {}};
}

}  // namespace

std::span<const std::uint8_t> MapFile::mesh_bytes(const json& record) const {
  if (!record.is_object()) return {};
  auto it = record.find("vertex");
  if (it == record.end()) return {};
  auto range = mesh_range(*it);
  if (!range || range->byte_offset > blob_.size() || range->byte_count > blob_.size() - range->byte_offset)
    return {};
  return std::span<const std::uint8_t>(blob_).subspan(range->byte_offset, range->byte_count);
}

Mesh MapFile::mesh(const json& record) const { return decode_vertices(mesh_bytes(record)); }

}  // namespace race
