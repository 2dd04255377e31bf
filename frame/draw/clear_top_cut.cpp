/*
 * Shortens a picture in place when its top is a run of identical, fully transparent rows. One
 * helper counts the run; cut_clear_top then erases the bytes, appends one clear row and corrects
 * the height, so that size and height agree again.
 */
#include "frame/draw/clear_top_cut.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/gfx/Image.h"

namespace frame {

namespace {

int clear_rows_at_top(const rt::Image& image) {
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  const auto first = image.rgba.begin();
  // Each pixel takes four bytes with alpha last, so the check starts at byte 3 and steps by 4.
  for (std::size_t i = 3; i < row; i += 4)
    if (first[static_cast<std::ptrdiff_t>(i)] != 0) return 0;
  int rows = 1;
  while (rows < image.height &&
         std::equal(first, first + static_cast<std::ptrdiff_t>(row), first + static_cast<std::ptrdiff_t>(row * rows)))
    ++rows;
  return rows;
}

}  // namespace

int cut_clear_top(rt::Image& image) {
  // The row comparisons below rely on the buffer holding exactly width * height * 4 bytes.
  if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) return 0;
  const int cut = clear_rows_at_top(image) - 1;
  if (cut < 1) return 0;
  const auto row = static_cast<std::ptrdiff_t>(image.width) * 4;
  image.rgba.erase(image.rgba.begin(), image.rgba.begin() + row * cut);
  // The first row kept equals the old first row: its copy goes below the last.
  const std::vector<std::uint8_t> clear(image.rgba.begin(), image.rgba.begin() + row);
  image.rgba.insert(image.rgba.end(), clear.begin(), clear.end());
  // With 30 clear rows in a picture 100 high, cut is 29: 71 rows stay, one is added, and the
  // height becomes 72.
  image.height += 1 - cut;
  return cut;
}

}  // namespace frame
