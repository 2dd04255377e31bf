/*
 * Holds bytes in memory and hands out checked pieces of them. The number, text and copy readers
 * all go through range, so one bounds test serves them and a failed one reaches the caller as none
 * or false.
 */
#include "runtime/storage/Buffer.h"

#include <algorithm>

#include "runtime/storage/Files.h"

namespace rt {

std::optional<Buffer> Buffer::load(const std::filesystem::path& file) {
  auto text = read_text_file(file);
  if (!text) return std::nullopt;
  return Buffer(std::vector<std::uint8_t>(text->begin(), text->end()));
}

std::optional<std::span<const std::uint8_t>> Buffer::range(std::uint64_t offset, std::uint64_t length) const {
  // Testing offset first keeps the subtraction from wrapping: of 10 bytes, offset 8 with length 3
  // fails as 3 > 2.
  if (offset > bytes_.size() || length > bytes_.size() - offset) return std::nullopt;
  return std::span<const std::uint8_t>(bytes_).subspan(offset, length);
}

std::optional<std::uint64_t> Buffer::read_u64_le(std::uint64_t offset) const {
  auto r = range(offset, 8);
  if (!r) return std::nullopt;
  std::uint64_t v = 0;
  // Goes from the highest byte down, so 01 02 and six zeros read as 513.
  for (int i = 7; i >= 0; --i) v = (v << 8) | (*r)[i];
  return v;
}

std::optional<std::string> Buffer::read_text(std::uint64_t offset, std::uint64_t length) const {
  auto r = range(offset, length);
  if (!r) return std::nullopt;
  return std::string(r->begin(), r->end());
}

bool Buffer::copy_to(std::uint64_t offset, std::uint64_t length, Buffer& dst, std::uint64_t dst_offset) const {
  auto r = range(offset, length);
  if (!r) return false;
  // This cap keeps dst_offset + length from wrapping below.
  if (dst_offset > (1ull << 40)) return false;
  // Taken out first: dst may be this buffer, which growing moves and copying may overlap.
  std::vector<std::uint8_t> part(r->begin(), r->end());
  if (dst.bytes_.size() < dst_offset + length) dst.bytes_.resize(dst_offset + length);
  std::copy(part.begin(), part.end(), dst.bytes_.begin() + static_cast<std::ptrdiff_t>(dst_offset));
  return true;
}

}  // namespace rt
