#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace rt {

// A PNG file read a band of rows at a time as 8-bit RGBA, so that a large picture goes to
// its texture without a whole copy of it in memory. Only files whose rows come out exactly
// as load_png gives them are opened: RGB or RGBA, 8 bits a channel, not interlaced, in sRGB
// (load_png would convert any other colour space); open() refuses the others, which are then
// read whole.
class PngRows {
 public:
  static std::unique_ptr<PngRows> open(const std::filesystem::path& file);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // The next count rows into out (width * 4 bytes each); false when the file is damaged.
  bool read(int count, std::uint8_t* out);

 private:
  PngRows() = default;
  bool start();
  std::FILE* file_ = nullptr;
  void* png_ = nullptr;   // png_structp
  void* info_ = nullptr;  // png_infop
  int width_ = 0, height_ = 0;
};

}  // namespace rt
