// The 14 player cars: body, wheel and the vehicle screen preview, all from cars.json.
#include <cmath>

#include "tools/artgen/Draw.h"

namespace art {
namespace {

const char* W = "#ffffff";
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
  const double full_h = car.body_h / 2.0 + car.wheels[0].second + car.wheel_radius + car.body_h / 2.0;
  const double s = std::min((c.w - 16) / double(car.body_w), (c.h - 16) / full_h);
  const double cy = c.h / 2 - (full_h / 2 - car.body_h / 2.0) * s + 4;
  std::string body = car_body(car, car.body_w, car.body_h, true, 0, 0);
  return ellipse(c.w / 2, c.h - 10, c.w * 0.4, 8, "#00000022") +
         group(f("translate(%.2f %.2f) scale(%.4f)", c.w / 2, cy, s), body);
}

const Kind kinds[] = {{"car_body", car_body_kind}, {"car_wheel", car_wheel}, {"car_preview", car_preview}, {nullptr, nullptr}};

}  // namespace

// The body of a car centred on (ox, oy). Every car is open at the seat, where the driver figure
// stands in front of the body.
std::string car_body(const inventory::Car& car, double w, double h, bool with_wheels, double ox, double oy) {
  const Rgb col = color(car.color);
  const std::string main = col.hex(), dark = col.dark();
  const double sw = 4, x0 = ox - w / 2 + 3, x1 = ox + w / 2 - 3, yb = oy + h / 2 - 4;
  const double sx = ox + car.seat.first, sy = oy + car.seat.second;
  const std::string& st = car.style;
  std::string s;
  auto body = [&](double top, double nose, double tail) {
    return path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z", x0, yb - 6, x0, top,
                  x0 + tail, top, x1 - nose, top, x1, top, x1, yb - 14, x1, yb, x1 - 12, yb, x0, yb, x0, yb, x0, yb - 6),
                main, sw);
  };
  const double mid = oy - h * 0.12;
  if (st == "van" || st == "icecream" || st == "bus" || st == "firetruck") {
    const double cab = sx - 34;  // the open cab is in front, the box behind
    s += path(f("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f Z", x0, yb, x0, oy - h / 2 + 10, x0, oy - h / 2 + 3, x0 + 12,
                oy - h / 2 + 3, cab, oy - h / 2 + 3, cab, yb),
              main, sw);
    s += body(sy + 4, 22, 10);
    if (st == "bus" || st == "van")
      for (double x = x0 + 14; x < cab - 30; x += 46) s += rect(x, oy - h / 2 + 14, 34, h * 0.3, 8, kGlass, 3);
    if (st == "firetruck") {
      s += rect(x0 + 10, oy - h / 2 + 4, cab - x0 - 20, 10, 4, "#dfe4ea", 3);
      for (double x = x0 + 16; x < cab - 16; x += 16) s += line(x, oy - h / 2 + 4, x, oy - h / 2 + 14, 3);
      s += rect(cab - 26, oy - h / 2 - 2, 16, 10, 4, "#3fa7ff", 3);
    }
    if (st == "icecream") {
      s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", x0 + 40, oy - h / 2 + 4, x0 + 60, oy - h / 2 + 4, x0 + 50, oy - h / 2 + 30), "#f2c894", 3);
      s += circle(x0 + 50, oy - h / 2 + 2, 12, "#fff3f8", 3) + circle(x0 + 50, oy - h / 2 - 8, 8, "#ff7eb9", 3);
      for (double x = x0 + 10; x < cab - 10; x += 20) s += circle(x, yb - 16, 5, W);
    }
  } else if (st == "monster") {
    s += body(mid - 6, 26, 26);
    s += rect(x0 + 20, yb - 8, w - 46, 10, 4, "#3b3f63", 3);
  } else if (st == "racer") {
    s += path(f("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f Z", x0, yb, x0 + 10, oy - h * 0.2, x0 + 40, oy - h * 0.3, sx + 30,
                oy - h * 0.12, x1, yb - 10, x1, yb),
              main, sw);
    s += rect(x0, oy - h / 2 + 2, 30, 10, 3, dark, 3) + rect(x0 + 10, oy - h / 2 + 10, 8, 16, 2, dark, 3);
    s += circle(ox + w * 0.18, oy + h * 0.05, 12, W, 3);
  } else if (st == "tractor") {
    s += body(mid + 4, 14, 14);
    s += rect(sx + 24, mid - 16, x1 - sx - 30, 26, 8, main, sw);
    s += rect(x1 - 30, oy - h / 2 + 2, 9, mid - oy + h / 2 - 4, 3, "#3b3f63", 3);
  } else if (st == "bug") {
    s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", x0, yb, x0 + 6, oy - h / 2 + 2, ox, oy - h / 2 + 2, x1 - 6, oy - h / 2 + 2, x1,
                yb),
              main, sw);
  } else if (st == "sports") {
    s += path(f("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z", x0, yb, x0 + 4, mid, x0 + 20, mid - 10, sx + 40,
                mid - 8, x1 - 8, mid + 12, x1, mid + 16, x1, yb),
              main, sw);
    s += rect(x0, oy - h / 2 + 4, 26, 8, 3, dark, 3);
  } else {  // roadster, pickup, jeep, police, buggy
    s += body(mid, st == "jeep" ? 10 : 30, st == "jeep" ? 8 : 20);
  }
  if (st == "police") {
    s += rect(x0 + 20, oy + 2, w - 46, 10, 4, "#3fa7ff", 0);
    s += rect(sx - 24, mid - 14, 20, 10, 4, "#ff595e", 3) + rect(sx - 4, mid - 14, 20, 10, 4, "#3fa7ff", 3);
  }
  if (st == "jeep") s += circle(x0 + 4, oy, 18, "#3b3f63", 3) + path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f", sx - 30, mid, sx - 26, mid - 30, sx + 20, mid - 30), "none", 6);
  if (st == "buggy") s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f", sx - 34, mid, sx - 20, mid - 40, sx + 26, mid - 40, sx + 44, mid), "none", 6, "#3b3f63");
  if (st == "pickup") s += rect(x0 + 8, mid - 10, sx - x0 - 40, 12, 4, dark, 3);
  // cockpit opening behind the driver, windscreen in front, lamps, stripe and wheel wells
  s += ellipse(sx, sy + 4, 30, 9, "#3b3f63");
  if (st != "tractor" && st != "racer") s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", sx + 34, sy + 6, sx + 46, sy - 22, sx + 52, sy + 6), kGlass, 3);
  s += rect(x1 - 10, yb - 28, 10, 10, 4, "#fff3a0", 3) + rect(x0, yb - 28, 8, 10, 3, "#ff595e", 3);
  s += shine(x0 + 10, mid, w * 0.6, h * 0.5, 0.3);
  for (const auto& [wx, wy] : car.wheels) {
    s += circle(ox + wx, oy + wy, car.wheel_radius + 5, "#3b3f63");
    if (with_wheels) s += wheel(ox + wx, oy + wy, car.wheel_radius, hub_color(car));
  }
  return s;
}

const Kind* car_kinds() { return kinds; }

}  // namespace art
