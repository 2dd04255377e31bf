#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace rt {

// Pixels in memory: 8-bit RGBA, straight (not premultiplied) alpha, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int w, int h, std::uint32_t fill_rgba = 0);

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* at(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
  const std::uint8_t* at(int x, int y) const {
    return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  }
  // 0xRRGGBBAA of one pixel.
  std::uint32_t pixel(int x, int y) const;
  // A copy of the rectangle (clipped to the image).
  Image crop(int x, int y, int w, int h) const;
};

// PNG files; loading gives none for a missing or broken file.
std::optional<Image> load_png(const std::filesystem::path& file);
bool save_png(const std::filesystem::path& file, const Image& image);

}  // namespace rt
