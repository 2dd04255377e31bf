// contactsheet: one PNG showing every picture of the inventory with its name, for looking over
// the whole art set at once.
//   contactsheet INVENTORY_DIR DATA_DIR OUT.png [ROWS_PER_PAGE]
//   contactsheet --cars INVENTORY_DIR DATA_DIR OUT.png   (the 14 cars on the road at race scale)
// With ROWS_PER_PAGE the sheet is also cut into pages OUT-1.png, OUT-2.png, ... that are easier
// to look at on a screen.
#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/contactsheet/CarLineup.h"
#include "tools/contactsheet/Embed.h"
#include "tools/inventory/Inventory.h"

namespace fs = std::filesystem;

namespace {

using sheet::base64;
using sheet::png_size;

// The picture takes 118 of a cell's 160 pixels; the rest holds the two text lines that cell() puts
// 20 and 33 pixels below that height.
constexpr int kCols = 10, kCellW = 170, kCellH = 160, kPicH = 118;

// Quotes stay as they are, because the result is used only as text between tags, not inside an
// attribute.
std::string escape(const std::string& s) {
  std::string o;
  for (char c : s) o += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  return o;
}

std::string cell(const inventory::Picture& p, const fs::path& data, int x, int y) {
  std::ostringstream s;
  std::ifstream in(data / p.file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  int w = 0, h = 0;
  s << "<rect x='" << x + 4 << "' y='" << y + 4 << "' width='" << kCellW - 8 << "' height='" << kPicH << "' fill='url(#chk)'/>";
  // A file that cannot be opened gives an empty string, which png_size refuses, so it shows up as
  // MISSING. The tests for zero keep the divisions below defined.
  if (png_size(bytes, w, h) && w > 0 && h > 0) {
    // The smallest factor wins, so the picture fits both ways and grows at most four times. A
    // 16x16 picture would fit at 7.1, is held to 4 and drawn 64x64; a 316x114 one is halved by its
    // width.
    const double sc = std::min({double(kCellW - 12) / w, double(kPicH - 4) / h, 4.0});
    const double dw = w * sc, dh = h * sc;
    s << "<image x='" << x + (kCellW - dw) / 2 << "' y='" << y + 6 + (kPicH - 4 - dh) / 2 << "' width='" << dw << "' height='" << dh
      << "' preserveAspectRatio='none' href='data:image/png;base64," << base64(bytes) << "'/>";
  } else {
    s << "<text x='" << x + 20 << "' y='" << y + 60 << "' font-size='16' fill='red'>MISSING</text>";
  }
  // The first line shows the name and number, or the file when there is no name; the second shows
  // the file only if the first does not. Long texts lose their beginning, since the end of a path
  // tells more. They are cut before escaping, so that an entity such as &amp; is not split.
  const std::string label = p.name ? *p.name + (p.number ? " #" + std::to_string(*p.number) : "") : p.file;
  const std::string sub = p.name ? p.file : "";
  s << "<text x='" << x + kCellW / 2 << "' y='" << y + kPicH + 20 << "' font-family='DejaVu Sans' font-size='10' text-anchor='middle'>"
    << escape(label.size() > 30 ? "…" + label.substr(label.size() - 29) : label) << "</text>";
  s << "<text x='" << x + kCellW / 2 << "' y='" << y + kPicH + 33 << "' font-family='DejaVu Sans' font-size='8' fill='#666' text-anchor='middle'>"
    << escape(sub.size() > 36 ? "…" + sub.substr(sub.size() - 35) : sub) << (p.frames > 1 ? " ×" + std::to_string(p.frames) : "") << "</text>";
  return s.str();
}

// Cairo keeps premultiplied BGRA in native words; PNG wants straight RGBA.
bool write_png(cairo_surface_t* surface, const fs::path& out) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  FILE* file = std::fopen(out.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back to this point, so every failure in the calls below ends
  // here, where the file is closed and false returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<unsigned char> row(size_t(w) * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by cairo's stride, which may be larger than four bytes per pixel times the
    // width.
    const uint32_t* src = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = src[x];
      const unsigned a = p >> 24;
      // Undoes the premultiplication with rounding: colour 64 at alpha 128 gives (64 * 255 + 64) /
      // 128 = 128. Alpha 0 has no colour to recover and gives 0, which also avoids dividing by
      // zero; min keeps a colour above its alpha within a byte.
      auto un = [&](unsigned c) { return a ? (unsigned char)std::min(255u, (c * 255 + a / 2) / a) : 0; };
      row[x * 4] = un((p >> 16) & 255);
      row[x * 4 + 1] = un((p >> 8) & 255);
      row[x * 4 + 2] = un(p & 255);
      row[x * 4 + 3] = (unsigned char)a;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at closing, so a full disk can show up first here.
  return std::fclose(file) == 0;
}

void render(const std::string& svg, int w, int h, const fs::path& out) {
  GError* err = nullptr;
  // The embedded pictures make a large document: lift the parser's size limits.
  GInputStream* stream = g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr);
  RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &err);
  g_object_unref(stream);
  if (!handle) throw std::runtime_error(std::string("sheet SVG rejected: ") + (err ? err->message : "?"));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle vp{0, 0, double(w), double(h)};
  // A failed drawing is only reported; whatever reached the surface is still written out. An SVG
  // that does not parse, or a file that cannot be written, throws.
  if (!rsvg_handle_render_document(handle, cr, &vp, &err))
    std::cerr << "contactsheet: " << (err ? err->message : "render failed") << "\n";
  cairo_destroy(cr);
  g_object_unref(handle);
  // Cairo may still hold back drawing; the flush is needed before write_png reads the pixels
  // directly.
  cairo_surface_flush(surface);
  const bool ok = write_png(surface, out);
  cairo_surface_destroy(surface);
  if (!ok) throw std::runtime_error("cannot write " + out.string());
}

std::string page_sheet(const std::vector<const inventory::Picture*>& pics, const fs::path& data, int& w, int& h) {
  // Rounds up so that a partly filled last row counts: 23 pictures give (23 + 9) / 10 = 3 rows and
  // a sheet 1700 x 480.
  const int rows = int(pics.size() + kCols - 1) / kCols;
  w = kCols * kCellW;
  h = rows * kCellH;
  std::ostringstream s;
  // The chequered pattern is defined once per sheet under the id chk, which each cell's background
  // refers to; it makes transparent parts of a picture visible.
  s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "'>"
    << "<defs><pattern id='chk' width='16' height='16' patternUnits='userSpaceOnUse'><rect width='16' height='16' fill='#e8e8e8'/>"
    << "<rect width='8' height='8' fill='#cfcfcf'/><rect x='8' y='8' width='8' height='8' fill='#cfcfcf'/></pattern></defs>"
    << "<rect width='100%' height='100%' fill='#ffffff'/>";
  // Fills row by row: index 22 lands in column 2 of row 2, at x 340 and y 320.
  for (size_t i = 0; i < pics.size(); ++i) s << cell(*pics[i], data, int(i % kCols) * kCellW, int(i / kCols) * kCellH);
  s << "</svg>";
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 4) {
      std::cerr << "usage: contactsheet [--cars] INVENTORY_DIR DATA_DIR OUT.png [ROWS_PER_PAGE]\n";
      return 2;
    }
    if (std::string(argv[1]) == "--cars" && argc > 4) {
      int w, h;
      const std::string svg = sheet::car_lineup(inventory::load(argv[2]), argv[3], w, h);
      render(svg, w, h, argv[4]);
      std::cout << "contactsheet: car line-up written\n";
      return 0;
    }
    const auto inv = inventory::load(argv[1]);
    // These pointers lead into inv.pictures, so inv must outlive them and its list must not change
    // meanwhile.
    std::vector<const inventory::Picture*> pics;
    for (const auto& p : inv.pictures) pics.push_back(&p);
    int w, h;
    const std::string whole = page_sheet(pics, argv[2], w, h);
    render(whole, w, h, argv[3]);
    if (argc > 4) {
      // Text that is no number, zero or a negative count becomes one row. With 6 rows a page takes
      // 60 pictures, so 130 pictures make pages of 60, 60 and 10.
      const size_t per = size_t(std::max(1, std::atoi(argv[4]))) * kCols;
      // Drops the extension so that the page number can go before it: out/sheet.png leads to
      // out/sheet-1.png.
      const std::string stem = fs::path(argv[3]).replace_extension().string();
      for (size_t i = 0, page = 1; i < pics.size(); i += per, ++page) {
        std::vector<const inventory::Picture*> part(pics.begin() + i, pics.begin() + std::min(pics.size(), i + per));
        const std::string svg = page_sheet(part, argv[2], w, h);
        render(svg, w, h, stem + "-" + std::to_string(page) + ".png");
      }
    }
    std::cout << "contactsheet: " << pics.size() << " pictures\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "contactsheet: " << e.what() << "\n";
    return 1;
  }
}
