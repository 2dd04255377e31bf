// The 14 player cars: body, wheel and the vehicle screen preview, all from cars.json.
#include <cmath>

#include "tools/artgen/Draw.h"

namespace art {
namespace {

const char* kGlass = "#bfe6ff";

const inventory::Car& car_of(Ctx& c) {
  const auto* car = c.inv.car(int(c.n("car")));
  if (!car) throw std::runtime_error("no car " + std::to_string(int(c.n("car"))) + " in cars.json");
  return *car;
}

std::string hub_color(const inventory::Car& car) {
  return car.color == "yellow" || car.color == "orange" || car.color == "lime" ? "#3fa7ff" : "#ffd23f";
}

std::string car_body_kind(Ctx& c) { return car_body(car_of(c), c.w, c.h, false, c.w / 2, c.h / 2); }

std::string car_wheel(Ctx& c) {
  const auto& car = car_of(c);
  return wheel(c.w / 2, c.h / 2, car.wheel_radius, hub_color(car));
}

std::string car_preview(Ctx& c) {
  const auto& car = car_of(c);
  const double full_h = car.body_h + (car.wheels[0].second + car.wheel_radius - car.body_h / 2.0);
  const double s = std::min((c.w - 16) / double(car.body_w), (c.h - 16) / full_h);
  const double cy = c.h / 2 - (full_h / 2 - car.body_h / 2.0) * s + 4;
  std::string body = car_body(car, car.body_w, car.body_h, true, 0, 0);
  return ellipse(c.w / 2, c.h - 10, c.w * 0.4, 8, "#00000022") +
         group(f("translate(%.2f %.2f) scale(%.4f)", c.w / 2, cy, s), body);
}

const Kind kinds[] = {{"car_body", car_body_kind}, {"car_wheel", car_wheel}, {"car_preview", car_preview}, {nullptr, nullptr}};

}  // namespace

// The body of a car centred on (ox, oy), following the outline of its physics fixture. Every car
// is open at the seat, where the driver figure stands in front of the body.
std::string car_body(const inventory::Car& car, double w, double h, bool with_wheels, double ox, double oy) {
  (void)w;
  (void)h;
  const Rgb col = color(car.color);
  const std::string main = col.hex(), dark = col.dark();
  const std::string& st = car.style;
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  std::vector<std::pair<double, double>> outline;
  for (const auto& [x, y] : car.shape) {
    outline.emplace_back(ox + x, oy + y);
    x0 = std::min(x0, ox + x), x1 = std::max(x1, ox + x), y0 = std::min(y0, oy + y), y1 = std::max(y1, oy + y);
  }
  const double bw = x1 - x0, bh = y1 - y0;
  const double sx = ox + car.seat.first;
  std::string s = path(smooth_closed(outline), main, 4);
  // a darker skirt along the bottom and a light stripe along the side
  s += rect(x0 + bw * 0.06, y1 - bh * 0.22, bw * 0.88, bh * 0.14, bh * 0.07, dark);
  s += rect(x0 + bw * 0.1, oy - bh * 0.02, bw * 0.8, bh * 0.07, bh * 0.035, col.light());
  if (st == "bus" || st == "icecream" || st == "firetruck") {
    for (double x = x0 + bw * 0.08; x < sx - bw * 0.12; x += bw * 0.17)
      s += rect(x, y0 + bh * 0.14, bw * 0.12, bh * 0.28, 8, st == "firetruck" ? "#dfe4ea" : kGlass, 3);
    if (st == "firetruck") s += rect(x0 + bw * 0.06, y0 - 4, bw * 0.6, 10, 4, "#dfe4ea", 3) + rect(sx - 40, y0 - 14, 18, 12, 4, "#3fa7ff", 3);
    if (st == "icecream")
      s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", x0 + 40, y0 + 2, x0 + 64, y0 + 2, x0 + 52, y0 + 34), "#f2c894", 3) +
           circle(x0 + 52, y0 - 2, 13, "#fff3f8", 3) + circle(x0 + 52, y0 - 12, 9, "#ff7eb9", 3);
  }
  if (st == "police" || st == "racer") s += circle(ox - bw * 0.12, oy + bh * 0.1, bh * 0.18, W, 3) + star(ox - bw * 0.12, oy + bh * 0.1, bh * 0.12, main, 2);
  if (st == "racer") s += rect(x0 - 2, y0 - 6, 30, 10, 3, dark, 3) + path(f("M%.1f %.1f l-26 -8 l6 8 l-6 8 Z", x0 + 2, oy + 2), "#ff9f1c", 3);
  if (st == "sports" || st == "roadster") s += rect(x0 + 2, y0 - 4, 28, 9, 3, dark, 3);
  if (st == "roadster") s += star(ox + bw * 0.16, oy + bh * 0.08, bh * 0.2, W, 3);
  if (st == "tractor") s += rect(ox + bw * 0.22, y0 - bh * 0.25, 10, bh * 0.35, 3, "#3b3f63", 3);
  if (st == "jeep") s += circle(x0 + 2, oy, bh * 0.22, "#3b3f63", 3) + path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f", sx - 34, y0 + 6, sx - 28, y0 - 26, sx + 20, y0 - 26), "none", 6);
  if (st == "buggy") s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f", sx - 34, y0 + 6, sx - 22, y0 - 30, sx + 24, y0 - 30, sx + 42, y0 + 6), "none", 6, "#3b3f63");
  if (st == "monster") s += rect(x0 + bw * 0.1, y1 - 8, bw * 0.8, 12, 5, "#3b3f63", 3);
  if (st == "pickup") s += rect(x0 + bw * 0.05, y0 + bh * 0.12, sx - x0 - bw * 0.2, bh * 0.12, 4, dark, 3);
  // cockpit opening where the driver sits, windscreen in front of it, lamps
  s += ellipse(sx, y0 + bh * 0.08, 30, 9, "#3b3f63");
  if (st != "tractor" && st != "racer")
    s += path(f("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z", sx + 24, y0 + 8, sx + 34, y0 - 18, sx + 40, y0 - 23, sx + 45, y0 - 16, sx + 42, y0 + 8),
              kGlass, 3);
  s += rect(x1 - 12, oy - bh * 0.12, 10, 12, 4, "#fff3a0", 3) + rect(x0 + 2, oy - bh * 0.12, 8, 12, 3, "#ff595e", 3);
  s += shine(x0 + 10, y0, bw * 0.7, bh * 0.7, 0.28);
  for (size_t i = 0; i < car.wheels.size(); ++i) {
    const auto [wx, wy] = car.wheels[i];
    const double r = car.wheel_radii[i];
    s += circle(ox + wx, oy + wy, r + 5, "#3b3f63");
    if (with_wheels) s += wheel(ox + wx, oy + wy, r, hub_color(car));
  }
  return s;
}

const Kind* car_kinds() { return kinds; }

}  // namespace art
