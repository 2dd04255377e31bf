/*
 * Turns colour names into RGB values, strings into 64-bit numbers and lists of points into SVG
 * path data. Both smooth curve functions build on one helper that writes a single Bezier piece,
 * and differ in where they find neighbours at the ends. They return bare path data for path() to
 * wrap, while star() returns a finished element.
 */
#include "tools/artgen/Svg.h"

#include <cmath>
#include <map>

namespace art {

Rgb color(const std::string& name) {
  static const std::map<std::string, Rgb> palette = {
      {"red", {255, 89, 94}},     {"orange", {255, 159, 28}}, {"yellow", {255, 210, 63}},
      {"green", {91, 209, 106}},  {"lime", {170, 230, 60}},   {"teal", {46, 196, 182}},
      {"blue", {63, 167, 255}},   {"sky", {140, 210, 255}},   {"purple", {166, 108, 255}},
      {"pink", {255, 126, 185}},  {"brown", {176, 112, 60}},  {"grey", {160, 170, 182}},
      {"white", {248, 248, 252}}, {"cream", {255, 243, 214}}, {"dark", {43, 45, 66}},
      {"gold", {255, 196, 30}},   {"navy", {50, 80, 170}},    {"snow", {236, 246, 255}}};
  // Characters past the seventh are ignored, so "#ffd23f66" loses its alpha here. A shorter "#"
  // string falls through to the magenta of an unknown name.
  if (!name.empty() && name[0] == '#' && name.size() >= 7) {
    return {std::stoi(name.substr(1, 2), nullptr, 16), std::stoi(name.substr(3, 2), nullptr, 16),
            std::stoi(name.substr(5, 2), nullptr, 16)};
  }
  auto it = palette.find(name);
  return it == palette.end() ? Rgb{255, 0, 255} : it->second;
}

uint64_t hash(const std::string& text) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
  return h;
}

static std::string bezier_piece(std::pair<double, double> p0, std::pair<double, double> p1,
                                std::pair<double, double> p2, std::pair<double, double> p3) {
  // The handle at p1 lies a sixth of p2 - p0 away: for x values 0, 6 and 18 it lands at 6 + 3 = 9.
  const double k = 1.0 / 6.0;
  return f("C%.2f %.2f %.2f %.2f %.2f %.2f ", p1.first + (p2.first - p0.first) * k,
           p1.second + (p2.second - p0.second) * k, p2.first - (p3.first - p1.first) * k,
           p2.second - (p3.second - p1.second) * k, p2.first, p2.second);
}

std::string smooth_closed(const std::vector<std::pair<double, double>>& p) {
  // p must not be empty. Adding n - 1 keeps the unsigned index from dropping below zero.
  const size_t n = p.size();
  std::string d = f("M%.2f %.2f ", p[0].first, p[0].second);
  for (size_t i = 0; i < n; ++i) d += bezier_piece(p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
  return d + "Z";
}

std::string smooth_open(const std::vector<std::pair<double, double>>& p) {
  const size_t n = p.size();
  std::string d = f("M%.2f %.2f ", p[0].first, p[0].second);
  // At the ends the missing neighbour is replaced by the end point itself.
  for (size_t i = 0; i + 1 < n; ++i)
    d += bezier_piece(p[i ? i - 1 : 0], p[i], p[i + 1], p[std::min(i + 2, n - 1)]);
  return d;
}

std::string star(double cx, double cy, double r, const std::string& fill, double sw) {
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? r * 0.48 : r;
    pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  return polygon(pts, fill, sw);
}

}  // namespace art
