#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// A binary buffer: a whole file in memory. Every read is bounds-checked and reports a range
// outside the buffer as none.
class Buffer {
 public:
  Buffer() = default;
  explicit Buffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  static std::optional<Buffer> load(const std::filesystem::path& file);

  std::size_t size() const { return bytes_.size(); }
  std::span<const std::uint8_t> bytes() const { return bytes_; }
  // A sub-range, or none when [offset, offset + length) leaves the buffer.
  std::optional<std::span<const std::uint8_t>> range(std::uint64_t offset, std::uint64_t length) const;

  std::optional<std::uint64_t> read_u64_le(std::uint64_t offset) const;
  std::optional<std::string> read_text(std::uint64_t offset, std::uint64_t length) const;
  // Copies length bytes from this buffer at offset to dst at dst_offset, growing dst.
  bool copy_to(std::uint64_t offset, std::uint64_t length, Buffer& dst, std::uint64_t dst_offset) const;

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace rt
