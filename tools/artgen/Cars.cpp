// The 14 player cars: body, wheel and the vehicle screen preview. The geometry comes from the car
// records (cars.json names them), the look from the car's style and colour.
#include <cmath>
#include <stdexcept>

#include "tools/artgen/CarArt.h"
#include "tools/artgen/CarStyles.h"
#include "tools/artgen/Draw.h"

namespace art {
namespace {

using Style = std::string (*)(const CarArt&, Reach&);

struct StyleEntry {
  const char* name;
  Style draw;
};

// A style name in cars.json has to match one of these strings exactly, and a new style function
// can be drawn once it has a row here.
const StyleEntry styles[] = {{"buggy", style_buggy},       {"racer", style_racer},     {"rocket", style_rocket},   {"sports", style_sports},
                             {"champion", style_champion}, {"jelly", style_jelly},     {"beetle", style_beetle},   {"monster", style_monster},
                             {"jeep", style_jeep},         {"truck", style_truck},     {"tractor", style_tractor}, {"bus", style_bus},
                             {"icecream", style_icecream}, {"firetruck", style_firetruck}};

Style style_of(const std::string& name) {
  for (const auto& s : styles)
    if (name == s.name) return s.draw;
  throw std::runtime_error("cars.json: unknown car style " + name);
}

// A picture without a "car" entry asks for number 0, since that is the default of n(). An unknown
// number throws, so the callers can use the reference without a null test.
const inventory::Car& car_of(Ctx& c) {
  const auto* car = c.inv.car(int(c.n("car")));
  if (!car) throw std::runtime_error("no car " + std::to_string(int(c.n("car"))) + " in cars.json");
  return *car;
}

// Yellowish cars get a blue hub, since the yellow one would hardly stand out against them.
std::string hub_color(const inventory::Car& car) {
  return car.color == "yellow" || car.color == "orange" || car.color == "lime" || car.color == "gold" ? "#3fa7ff" : "#ffd23f";
}

// Reach has no bottom edge, so the lowest point comes from here: the outline or a wheel plus 5 for
// its rim. With y1 = 40 and a wheel at y = 30 of radius 20 the result is 55.
double wheels_bottom(const CarArt& a) {
  double b = a.y1;
  for (const auto& w : a.wheels) b = std::max(b, w.y + w.r + 5);
  return b;
}

// The body's origin goes to the middle of the frame, which fits because car_picture_size leaves
// equal room on both sides of it.
std::string car_body_kind(Ctx& c) { return car_style_body(car_of(c).style, car_art(car_of(c), c.w / 2, c.h / 2)); }

std::string car_wheel(Ctx& c) {
  const auto& car = car_of(c);
  return wheel(c.w / 2, c.h / 2, car.wheel_radius, hub_color(car));
}

// The whole car with its wheels, fitted to the tile and standing on a soft shadow.
std::string car_preview(Ctx& c) {
  const auto& car = car_of(c);
  const CarArt a = car_art(car, 0, 0);
  const Reach r = car_style_reach(car.style, a);
  const double bottom = wheels_bottom(a);
  // The smaller ratio wins so that the car fits both ways. The height keeps 10 free below and 8
  // above. A car 200 wide and 140 tall in a 216 x 88 tile gets min(1, 0.5) = 0.5.
  const double s = std::min((c.w - 16) / (r.right - r.left), (c.h - 18) / (bottom - r.top));
  // The scale applies before the translation, so the reach is multiplied by s here. The wheels'
  // lowest point lands on c.h - 10, the centre line of the shadow.
  const double tx = c.w / 2 - (r.left + r.right) / 2 * s, ty = c.h - 10 - bottom * s;
  std::string body = car_style_body(car.style, a);
  for (size_t i = 0; i < a.wheels.size(); ++i) body += wheel(a.wheels[i].x, a.wheels[i].y, a.wheels[i].r, hub_color(car));
  return ellipse(c.w / 2, c.h - 10, c.w * 0.4, 7, "#00000022") + group(f("translate(%.2f %.2f) scale(%.4f)", tx, ty, s), body);
}

const Kind kinds[] = {{"car_body", car_body_kind}, {"car_wheel", car_wheel}, {"car_preview", car_preview}, {nullptr, nullptr}};

}  // namespace

CarArt car_art(const inventory::Car& car, double ox, double oy) {
  CarArt a{};
  a.ox = ox, a.oy = oy;
  // The limits start inside out so that the first point replaces them. An empty shape would leave
  // them that way and make bw and bh hugely negative.
  a.x0 = a.y0 = 1e9, a.x1 = a.y1 = -1e9;
  for (const auto& [x, y] : car.shape) {
    a.outline.emplace_back(ox + x, oy + y);
    a.x0 = std::min(a.x0, ox + x), a.x1 = std::max(a.x1, ox + x), a.y0 = std::min(a.y0, oy + y), a.y1 = std::max(a.y1, oy + y);
  }
  a.bw = a.x1 - a.x0, a.bh = a.y1 - a.y0;
  a.sx = ox + car.seat.first, a.sy = oy + car.seat.second;
  // The radii are read by the wheel's index, so the record needs a radius for every wheel.
  for (size_t i = 0; i < car.wheels.size(); ++i) a.wheels.push_back({ox + car.wheels[i].first, oy + car.wheels[i].second, car.wheel_radii[i]});
  a.col = color(car.color);
  a.main = a.col.hex(), a.dark = a.col.dark(), a.light = a.col.light();
  return a;
}

std::string car_style_body(const std::string& style, const CarArt& a) {
  Reach r{};
  return style_of(style)(a, r);
}

// The style function runs in full and its picture is thrown away, because the reach is set beside
// the drawing it describes.
Reach car_style_reach(const std::string& style, const CarArt& a) {
  Reach r{};
  style_of(style)(a, r);
  return r;
}

// The body picture is centred on the body's origin, so it is as wide and tall as twice the
// farthest reach of the drawing from that origin.
std::pair<int, int> car_picture_size(const inventory::Car& car) {
  const CarArt a = car_art(car, 0, 0);
  const Reach r = car_style_reach(car.style, a);
  const double half_w = std::max({-r.left, r.right, -a.x0, a.x1}), half_h = std::max(-r.top, wheels_bottom(a));
  // Rounding up before doubling keeps the size even and the origin exactly central. A half width
  // of 120.3 gives 2 * 121 + 8 = 250, with at least 4 spare at each side.
  return {2 * int(std::ceil(half_w)) + 8, 2 * int(std::ceil(half_h)) + 8};
}

const Kind* car_kinds() { return kinds; }

}  // namespace art
