#include "runtime/gfx/PngRows.h"

#include <png.h>

#include <csetjmp>

namespace rt {

namespace {

// Within load_png's limits, and a size a texture can take.
constexpr png_uint_32 kLargestSide = 16384;

// A damaged file ends the read through libpng's jump; nothing with a destructor lives in the
// functions it jumps out of.
bool read_rows(png_structp png, int count, std::uint8_t* out, std::size_t stride) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int r = 0; r < count; ++r) png_read_row(png, out + stride * static_cast<std::size_t>(r), nullptr);
  return true;
}

bool read_header(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

bool apply_transforms(png_structp png, png_infop info, bool add_alpha) {
  if (setjmp(png_jmpbuf(png))) return false;
  if (add_alpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  return true;
}

// Warnings about ancillary chunks are not the player's business, as with load_png.
void ignore_warning(png_structp, png_const_charp) {}

}  // namespace

std::unique_ptr<PngRows> PngRows::open(const std::filesystem::path& file) {
  std::unique_ptr<PngRows> rows(new PngRows());
  rows->file_ = std::fopen(file.c_str(), "rb");
  if (!rows->file_ || !rows->start()) return nullptr;
  return rows;
}

bool PngRows::start() {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignore_warning);
  if (!png) return false;
  png_ = png;
  png_infop info = png_create_info_struct(png);
  if (!info) return false;
  info_ = info;
  png_init_io(png, file_);
  if (!read_header(png, info)) return false;
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  const bool plain_colour = colour == PNG_COLOR_TYPE_RGB || colour == PNG_COLOR_TYPE_RGB_ALPHA;
  // sRGB (named, or taken for granted without any colour chunk) is what load_png gives.
  const bool srgb = png_get_valid(png, info, PNG_INFO_sRGB) != 0;
  const bool own_colour_space =
      !srgb && png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP) != 0;
  if (depth != 8 || !plain_colour || interlace != PNG_INTERLACE_NONE || own_colour_space) return false;
  if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) return false;
  // A picture without alpha is fully opaque, as load_png reads it, unless it names a
  // transparent colour, which only load_png handles.
  if (png_get_valid(png, info, PNG_INFO_tRNS)) return false;
  if (!apply_transforms(png, info, colour == PNG_COLOR_TYPE_RGB)) return false;
  width_ = static_cast<int>(w);
  height_ = static_cast<int>(h);
  return true;
}

bool PngRows::read(int count, std::uint8_t* out) {
  return read_rows(static_cast<png_structp>(png_), count, out, static_cast<std::size_t>(width_) * 4);
}

PngRows::~PngRows() {
  if (png_) {
    auto png = static_cast<png_structp>(png_);
    auto info = static_cast<png_infop>(info_);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
  if (file_) std::fclose(file_);
}

}  // namespace rt
