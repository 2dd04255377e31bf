/*
 * Holds pixel buffers as tightly packed RGBA rows and moves them to and from PNG files with
 * libpng's simplified API. Loading and saving both ask for the same 8-bit RGBA format, so a buffer
 * passes through without any reordering here.
 */
#include "runtime/gfx/Image.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace rt {

Image::Image(int w, int h, std::uint32_t fill_rgba) : width(std::max(0, w)), height(std::max(0, h)) {
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // Red comes from the top byte: 0x112233FF is stored as 11 22 33 FF on any byte order.
  const std::uint8_t px[4] = {std::uint8_t(fill_rgba >> 24), std::uint8_t(fill_rgba >> 16),
                              std::uint8_t(fill_rgba >> 8), std::uint8_t(fill_rgba)};
  for (std::size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], px, 4);
}

std::uint32_t Image::pixel(int x, int y) const {
  // Outside the image reads as transparent black, whereas at() does no check.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const std::uint8_t* p = at(x, y);
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

Image Image::crop(int x, int y, int w, int h) const {
  // Both corners are clamped, so a crop at x -2, 5 wide, yields 3 columns from x 0; a negative
  // size yields an empty image.
  int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
  int x1 = std::clamp(x + w, 0, width), y1 = std::clamp(y + h, 0, height);
  Image out(x1 - x0, y1 - y0);
  for (int row = 0; row < out.height; ++row)
    std::memcpy(out.at(0, row), at(x0, y0 + row), static_cast<std::size_t>(out.width) * 4);
  return out;
}

std::optional<Image> load_png(const std::filesystem::path& file) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  // Checked before the buffer is allocated, as the header alone decides its size.
  if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
    png_image_free(&png);
    return std::nullopt;
  }
  Image img(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 means packed rows from the top, matching Image.
  if (!png_image_finish_read(&png, nullptr, img.rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return img;
}

bool save_png(const std::filesystem::path& file, const Image& image) {
  if (image.empty()) return false;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&png, file.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
}

}  // namespace rt
