/*
 * Checks that a large PNG read in bands of rows gives the same sprite as decoding the whole file
 * at once, and that unsuitable files are turned down by the band reader. Generated pictures are
 * saved under the data root, loaded both ways, and compared by size, box, masks and the pixels
 * read back after drawing. The refusal test calls stream_sprite directly, then load_sprite to see
 * what the whole read makes of the same files.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <fstream>

#include "GfxFixture.h"
#include "runtime/gfx/PngRows.h"
#include "runtime/storage/Files.h"

namespace rt::test {
namespace {

using LargePictureTest = GfxTest;

// A picture with opaque, half-transparent and empty areas that differ from frame to frame.
Image patterned(int w, int h, bool with_alpha) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = img.at(x, y);
      p[0] = static_cast<std::uint8_t>(x * 7 + y), p[1] = static_cast<std::uint8_t>(y * 3), p[2] = 200;
      // Blocks of 37 x 29 pixels are empty where their column and row numbers add up to a multiple
      // of 3; the rest alternates between 255 and 128. At (40, 10) the block sum is 1 and x + y is
      // even, so alpha is 128.
      p[3] = !with_alpha ? 255 : (x / 37 + y / 29) % 3 == 0 ? 0 : (x + y) % 2 ? 255 : 128;
    }
  return img;
}

bool save_rgb_png(const std::filesystem::path& file, const Image& image) {
  std::vector<std::uint8_t> rgb;
  // Copies three bytes of each four, so the file has no alpha channel at all, unlike one whose
  // alpha is merely 255.
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) rgb.insert(rgb.end(), &image.rgba[i], &image.rgba[i] + 3);
  png_image png;
  // libpng's simplified interface needs the structure zeroed and its version set before the write.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

// The sprite's pixels as drawn 1:1 into a surface of its size, frame by frame side by side.
Image drawn(Renderer& r, int sprite) {
  const Sprite* s = r.sprite(sprite);
  Surface target = r.create_surface(s->width * s->frames, s->height);
  r.set_target(target);
  r.clear(kBlack, 0);
  // With blending off the stored alpha is the sprite's own, so half-transparent pixels can be
  // compared exactly.
  r.set_blend_enabled(false);
  // Adding the origin cancels its offset: frame 1 of a sprite 500 wide starts at x = 500 whatever
  // the origin is.
  for (int f = 0; f < s->frames; ++f) r.draw_sprite_ext(sprite, f, s->xorig + f * s->width, s->yorig, 1, 1, 0, kWhite, 1);
  r.set_blend_enabled(true);
  r.reset_target();
  return r.read_surface(target);
}

TEST_F(LargePictureTest, PicturesReadInBandsMatchTheWholeDecodeInPixelsMasksAndBox) {
  auto root = harness->paths().data_root();
  std::filesystem::create_directories(root / "background");
  struct Case {
    const char* name;
    Image image;
    int frames;
    bool rgb;
  };
  const Case cases[] = {{"strip.png", patterned(1500, 140, true), 3, false},
                        {"tall.png", patterned(300, 700, true), 1, false},  // more bands than one
                        {"opaque.png", patterned(1440, 810, false), 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = root / "background" / c.name;
    ASSERT_TRUE(c.rgb ? save_rgb_png(file, c.image) : save_png(file, c.image));
    // Without this check both sprites could come from a whole decode, and the comparison would
    // prove nothing.
    ASSERT_NE(PngRows::open(file), nullptr);  // it really goes in bands
    const int streamed = gfx().load_sprite(std::string("background/") + c.name, c.frames);
    const int whole = gfx().add_sprite(*load_png(file), c.frames, false);
    const Sprite* a = gfx().sprite(streamed);
    const Sprite* b = gfx().sprite(whole);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, b->width);
    EXPECT_EQ(a->height, b->height);
    EXPECT_EQ(a->frames, b->frames);
    EXPECT_EQ(a->bbox.left, b->bbox.left);
    EXPECT_EQ(a->bbox.top, b->bbox.top);
    EXPECT_EQ(a->bbox.right, b->bbox.right);
    EXPECT_EQ(a->bbox.bottom, b->bbox.bottom);
    EXPECT_TRUE(a->masks == b->masks);
    EXPECT_TRUE(drawn(gfx(), streamed).rgba == drawn(gfx(), whole).rgba);
  }
}

TEST_F(LargePictureTest, SmallDamagedAndMissingFilesAreNotReadInBands) {
  auto root = harness->paths().data_root();
  std::filesystem::create_directories(root / "UI");
  ASSERT_TRUE(save_png(root / "UI" / "small.png", patterned(200, 100, true)));
  ASSERT_TRUE(save_png(root / "UI" / "big.png", patterned(900, 600, true)));
  // Cut short in its pixel data: the header reads, the rows do not.
  auto bytes = read_file_bounded(root / "UI" / "big.png", 1 << 24, Links::follow);
  ASSERT_TRUE(bytes);
  ASSERT_TRUE(write_text_file(root / "UI" / "cut.png", bytes->substr(0, bytes->size() / 2)));

  EXPECT_FALSE(stream_sprite(gfx().context(), root / "UI" / "small.png", 1));  // goes on the atlas
  EXPECT_FALSE(stream_sprite(gfx().context(), root / "UI" / "cut.png", 1));
  EXPECT_FALSE(stream_sprite(gfx().context(), root / "UI" / "missing.png", 1));
  // The whole read then decides: a damaged picture is refused with one log line.
  EXPECT_EQ(gfx().load_sprite("UI/cut.png"), -1);
  // The count covers the direct stream_sprite calls as well, so those must add no line with this
  // prefix.
  EXPECT_EQ(world().log().lines_starting_with("sprite_add:").size(), 1u);
  EXPECT_GE(gfx().load_sprite("UI/small.png"), 0);
}

}  // namespace
}  // namespace rt::test
