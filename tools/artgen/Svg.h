#pragma once
// Small helpers that write SVG elements as text. Every picture of the game is drawn as SVG and
// rasterised by librsvg, so the style lives here: bright fills, a dark rounded outline, a soft
// highlight on top.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace art {

inline std::string f(const char* format, ...) {
  char buf[4096];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  if (n < static_cast<int>(sizeof buf)) return std::string(buf, n > 0 ? n : 0);
  std::string big(n + 1, '\0');
  va_start(args, format);
  std::vsnprintf(big.data(), big.size(), format, args);
  va_end(args);
  big.resize(n);
  return big;
}

constexpr const char* kInk = "#2b2d42";  // the outline of everything

struct Rgb {
  int r, g, b;
  std::string hex() const { return f("#%02x%02x%02x", r, g, b); }
  Rgb mix(Rgb o, double t) const {
    return {int(r + (o.r - r) * t), int(g + (o.g - g) * t), int(b + (o.b - b) * t)};
  }
  std::string light() const { return mix({255, 255, 255}, 0.45).hex(); }
  std::string dark() const { return mix({20, 20, 40}, 0.35).hex(); }
};

Rgb color(const std::string& name);  // a palette name or "#rrggbb"

// A deterministic random source: the same picture comes out the same on every machine.
struct Random {
  uint64_t s;
  explicit Random(uint64_t seed) : s(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  double next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return double(s >> 11) / double(1ULL << 53);
  }
  double range(double a, double b) { return a + (b - a) * next(); }
  int pick(int n) { return int(next() * n) % n; }
};

uint64_t hash(const std::string& text);

inline std::string rect(double x, double y, double w, double h, double rx, const std::string& fill,
                        double sw = 0, const std::string& stroke = kInk) {
  return f("<rect x='%.2f' y='%.2f' width='%.2f' height='%.2f' rx='%.2f' fill='%s' stroke='%s' "
           "stroke-width='%.2f' stroke-linejoin='round'/>",
           x, y, w, h, rx, fill.c_str(), sw > 0 ? stroke.c_str() : "none", sw);
}
inline std::string circle(double cx, double cy, double r, const std::string& fill, double sw = 0,
                          const std::string& stroke = kInk) {
  return f("<circle cx='%.2f' cy='%.2f' r='%.2f' fill='%s' stroke='%s' stroke-width='%.2f'/>", cx, cy, r,
           fill.c_str(), sw > 0 ? stroke.c_str() : "none", sw);
}
inline std::string ellipse(double cx, double cy, double rx, double ry, const std::string& fill, double sw = 0,
                           const std::string& stroke = kInk) {
  return f("<ellipse cx='%.2f' cy='%.2f' rx='%.2f' ry='%.2f' fill='%s' stroke='%s' stroke-width='%.2f'/>", cx,
           cy, rx, ry, fill.c_str(), sw > 0 ? stroke.c_str() : "none", sw);
}
inline std::string path(const std::string& d, const std::string& fill, double sw = 0,
                        const std::string& stroke = kInk) {
  return "<path d='" + d + "' fill='" + fill + "' stroke='" + (sw > 0 ? stroke : std::string("none")) +
         f("' stroke-width='%.2f' stroke-linejoin='round' stroke-linecap='round'/>", sw);
}
inline std::string line(double x1, double y1, double x2, double y2, double sw, const std::string& stroke = kInk) {
  return f("<line x1='%.2f' y1='%.2f' x2='%.2f' y2='%.2f' stroke='%s' stroke-width='%.2f' stroke-linecap='round'/>",
           x1, y1, x2, y2, stroke.c_str(), sw);
}
inline std::string group(const std::string& transform, const std::string& body, double opacity = 1) {
  return "<g transform='" + transform + "'" + (opacity < 1 ? f(" opacity='%.2f'", opacity) : std::string()) +
         ">" + body + "</g>";
}
inline std::string polygon(const std::vector<std::pair<double, double>>& pts, const std::string& fill,
                           double sw = 0, const std::string& stroke = kInk) {
  std::string d;
  for (size_t i = 0; i < pts.size(); ++i) d += f("%s%.2f %.2f ", i ? "L" : "M", pts[i].first, pts[i].second);
  return path(d + "Z", fill, sw, stroke);
}
// A closed smooth curve through points (Catmull-Rom turned into cubic Bezier pieces).
std::string smooth_closed(const std::vector<std::pair<double, double>>& pts);
// An open smooth curve through points, for hills and ridges.
std::string smooth_open(const std::vector<std::pair<double, double>>& pts);

// A soft white highlight across the top of a shape of the given box.
inline std::string shine(double x, double y, double w, double h, double opacity = 0.35) {
  return f("<ellipse cx='%.2f' cy='%.2f' rx='%.2f' ry='%.2f' fill='#ffffff' opacity='%.2f'/>", x + w / 2,
           y + h * 0.28, w * 0.36, h * 0.16, opacity);
}
// The five-pointed star used by badges, stars and the win splash.
std::string star(double cx, double cy, double r, const std::string& fill, double sw);

}  // namespace art
