/*
 * Turns picture files into something an SVG can hold: raw bytes are read into a string, the size
 * comes from the PNG header, and the bytes go out as base64 inside an image element.
 */
#pragma once
// Pictures embedded in the sheets' SVG as data URLs.
#include <fstream>
#include <sstream>
#include <string>

namespace sheet {

inline std::string base64(const std::string& in) {
  static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // bits counts the pending bits less six. The single byte 77 gives T at bits 2, then the tail
  // gives Q from the two bits left, and padding makes it TQ==.
  int val = 0, bits = -6;
  for (unsigned char c : in) {
    val = (val << 8) + c;
    bits += 8;
    while (bits >= 0) {
      out.push_back(t[(val >> bits) & 0x3F]);
      bits -= 6;
    }
  }
  if (bits > -6) out.push_back(t[((val << 8) >> (bits + 8)) & 0x3F]);
  while (out.size() % 4) out.push_back('=');
  return out;
}

inline bool png_size(const std::string& bytes, int& w, int& h) {
  // Width and height end at byte 24, so anything shorter is refused, with w and h left untouched.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
  auto be = [&](size_t o) { return (unsigned char)bytes[o] << 24 | (unsigned char)bytes[o + 1] << 16 | (unsigned char)bytes[o + 2] << 8 | (unsigned char)bytes[o + 3]; };
  w = int(be(16));
  h = int(be(20));
  return true;
}

inline std::string read_bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// An <image> of the PNG bytes at (x, y), w x h.
inline std::string image(const std::string& bytes, double x, double y, double w, double h) {
  std::ostringstream s;
  s << "<image x='" << x << "' y='" << y << "' width='" << w << "' height='" << h << "' preserveAspectRatio='none' href='data:image/png;base64,"
    << base64(bytes) << "'/>";
  return s.str();
}

}  // namespace sheet
