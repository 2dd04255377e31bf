#include "race/map/MapFile.h"

#include "race/map/MapCheck.h"
#include "race/map/MapJsonReader.h"
#include "race/map/MapValues.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/JsonText.h"

namespace race {

using nlohmann::json;

namespace {

MapReadResult fail(std::string_view file, const std::string& problem) {
  return MapReadResult{std::nullopt, std::string(file) + ": " + problem};
}

std::uint64_t read_u64_le(std::string_view bytes) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
  return v;
}

// The record tree of a map's JSON text, or the fault as the file's error. The quick reader
// takes what the level builder writes; anything else gets the library's parser and verdict.
std::optional<json> parse_tree(std::string_view text, std::string& problem) {
  if (auto plain = read_plain_json(text)) return plain;
  if (rt::json_nesting(text) > rt::kMaxJsonNesting) {
    problem = "JSON nests deeper than " + std::to_string(rt::kMaxJsonNesting) + " levels";
    return std::nullopt;
  }
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    problem = std::string("bad JSON: ") + e.what();
    return std::nullopt;
  }
}

// Frees a tree leaves first. The library's destructor moves every value of a tree onto a heap
// stack first, so that no depth can overflow the call stack; emptying each list before it goes
// skips all of that moving. Below the depth a map may have, the library's way takes over.
void free_leaves_first(json& value, int depth) {
  if (depth > rt::kMaxJsonNesting) return;
  if (value.is_array()) {
    auto& items = *value.get_ptr<json::array_t*>();
    for (json& item : items)
      if (item.is_structured()) free_leaves_first(item, depth + 1);
    items.clear();
  } else if (value.is_object()) {
    auto& members = *value.get_ptr<json::object_t*>();
    for (auto& member : members)
      if (member.second.is_structured()) free_leaves_first(member.second, depth + 1);
    members.clear();
  }
}

}  // namespace

MapFile::~MapFile() {
  // The file's bytes go first: freeing that large block gathers the heap's small free blocks,
  // and after the tree they would form one run at the top that the allocator hands back to the
  // system, only to take it again page by page on the next load.
  std::string().swap(bytes_);
  free_leaves_first(root_, 0);
}

MapFile::MapFile(json root, std::vector<std::uint8_t> blob)
    : root_(std::move(root)), bytes_(blob.begin(), blob.end()) {}

MapReadResult MapFile::read(const std::filesystem::path& file) {
  auto bytes = rt::read_text_file(file);
  if (!bytes) return fail(file.string(), "cannot be read");
  return from_bytes(std::move(*bytes), file.string());
}

MapReadResult MapFile::parse(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  return from_bytes(std::string(bytes.begin(), bytes.end()), file_name);
}

MapReadResult MapFile::from_bytes(std::string bytes, std::string_view file_name) {
  if (bytes.size() < kHeaderBytes)
    return fail(file_name, "is " + std::to_string(bytes.size()) + " bytes, shorter than the 64-byte header");
  const std::uint64_t json_length = read_u64_le(bytes);
  if (json_length > bytes.size() - kHeaderBytes)
    return fail(file_name, "JSON length " + std::to_string(json_length) + " runs past the end of the file (" +
                               std::to_string(bytes.size()) + " bytes)");
  std::string problem;
  auto root = parse_tree(std::string_view(bytes).substr(kHeaderBytes, json_length), problem);
  if (!root) return fail(file_name, problem);
  const std::size_t blob_start = kHeaderBytes + json_length;
  if (auto fault = find_map_fault(*root, bytes.size() - blob_start)) return fail(file_name, *fault);
  return MapReadResult{MapFile(std::move(*root), std::move(bytes), blob_start), {}};
}

std::span<const std::uint8_t> MapFile::blob() const {
  return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size())
      .subspan(blob_start_);
}

std::span<const std::uint8_t> MapFile::mesh_bytes(const json& record) const {
  if (!record.is_object()) return {};
  auto it = record.find("vertex");
  if (it == record.end()) return {};
  const auto blob = this->blob();
  auto range = mesh_range(*it);
  if (!range || range->byte_offset > blob.size() || range->byte_count > blob.size() - range->byte_offset)
    return {};
  return blob.subspan(range->byte_offset, range->byte_count);
}

Mesh MapFile::mesh(const json& record) const { return decode_vertices(mesh_bytes(record)); }

}  // namespace race
