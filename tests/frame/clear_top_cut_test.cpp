// Cutting the clear top rows of a picture: what is left must draw exactly as the whole
// picture did, so every kept row meets the same rows above and below it in the repeating
// texture as in the whole picture's.
#include "frame/draw/clear_top_cut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/gfx/Image.h"

namespace frame::test {
namespace {

constexpr std::uint32_t kClear = 0x00000000, kClearWhite = 0xFFFFFF00, kGreen = 0x33CC44FF, kFaint = 0x33CC4401;

// A picture 3 pixels wide, one colour a row, top to bottom.
rt::Image rows_of(const std::vector<std::uint32_t>& rows) {
  rt::Image img(3, static_cast<int>(rows.size()));
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const std::uint32_t c = rows[static_cast<std::size_t>(y)];
      std::uint8_t* p = img.at(x, y);
      p[0] = c >> 24, p[1] = (c >> 16) & 255, p[2] = (c >> 8) & 255, p[3] = c & 255;
    }
  return img;
}

std::uint32_t row(const rt::Image& img, int y) {
  const int h = img.height;
  return img.pixel(0, ((y % h) + h) % h);
}

struct CutCase {
  const char* what;
  std::vector<std::uint32_t> rows;
  int cut;
};

TEST(ClearTopCut, KeptRowsMeetTheWholePicturesNeighboursAboveAndBelow) {
  const CutCase cases[] = {
      {"a run of clear rows", {kClear, kClear, kClear, kGreen, kGreen, kClearWhite}, 2},
      {"all clear", {kClear, kClear, kClear}, 2},
      {"one clear row only", {kClear, kGreen, kGreen}, 0},
      {"clear rows of another colour end the run", {kClear, kClearWhite, kClear, kGreen}, 0},
      {"a faint first row", {kFaint, kFaint, kFaint, kGreen}, 0},
      {"an opaque first row", {kGreen, kClear, kClear}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const rt::Image whole = rows_of(c.rows);
    rt::Image cut = whole;
    ASSERT_EQ(cut_clear_top(cut), c.cut);
    ASSERT_EQ(cut.width, whole.width);
    if (c.cut == 0) {
      EXPECT_EQ(cut.rgba, whole.rgba);
      continue;
    }
    ASSERT_EQ(cut.height, whole.height - c.cut + 1);
    ASSERT_EQ(cut.rgba.size(), static_cast<std::size_t>(cut.width) * cut.height * 4);
    for (int k = 0; k + 1 < cut.height; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(row(cut, k), row(whole, k + c.cut));
      EXPECT_EQ(row(cut, k - 1), row(whole, k + c.cut - 1));
      EXPECT_EQ(row(cut, k + 1), row(whole, k + c.cut + 1));
    }
  }
}

TEST(ClearTopCut, AnEmptyPictureStaysAsItIs) {
  rt::Image empty;
  EXPECT_EQ(cut_clear_top(empty), 0);
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace frame::test
