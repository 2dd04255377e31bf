/*
 * Builds one SVG sheet that shows the cars of the inventory in rows, each standing on a strip of
 * road with its driver seated and its wheels fitted. The pictures are read from the data folder
 * and embedded in the SVG, so they must have been drawn before. Cars are laid out first, because
 * the sheet width is known only after the widest row; background and road are then written ahead
 * of them so that they lie underneath. An unreadable picture ends the whole sheet with an
 * exception.
 */
#include "tools/contactsheet/CarLineup.h"

#include <algorithm>
#include <sstream>

#include "tools/contactsheet/Embed.h"

namespace sheet {
namespace {

// The race camera shows 1.3 times the design view, so a world pixel is 1 / 1.3 of a screen
// pixel in a window of the design size.
constexpr double kScale = 1 / 1.3;
constexpr int kPerRow = 7, kRowH = 330, kMargin = 20;

// Holds the PNG still encoded, as it is embedded; the size is read from those bytes.
struct Pic {
  std::string bytes;
  int w = 0, h = 0;
};

Pic load(const std::filesystem::path& file) {
  Pic p{read_bytes(file.string())};
  if (!png_size(p.bytes, p.w, p.h)) throw std::runtime_error("cannot read " + file.string());
  return p;
}

// A picture whose point (px, py) lands on (x, y) of the sheet.
std::string place(const Pic& p, double x, double y, double px, double py) {
  // Both the offset and the size are scaled: a point 130 pixels into the picture lies 100 sheet
  // units from its left edge.
  return image(p.bytes, x - px * kScale, y - py * kScale, p.w * kScale, p.h * kScale);
}

// Measured downwards from the car's centre. Wheels at y 30 and 28 with radii 20 and 24 give 52; a
// car without wheels gives 0.
double lowest_point(const inventory::Car& car) {
  double b = 0;
  for (size_t i = 0; i < car.wheels.size(); ++i) b = std::max(b, car.wheels[i].second + car.wheel_radii[i]);
  return b;
}

std::string car(const inventory::Car& c, const std::filesystem::path& data, double x, double road) {
  const std::string dir = "sprites/cars/" + std::to_string(c.index) + "/";
  const std::string driver = "sprites/driver/" + std::to_string(c.index % 3) + "/";
  const Pic body = load(data / (dir + "body.png")), wheel = load(data / (dir + "wheel.png"));
  // Raises the centre so that the lowest wheel just touches the road line: a lowest point of 52
  // puts it 40 above.
  const double cy = road - lowest_point(c) * kScale;
  const double sx = x + c.seat.first * kScale, sy = cy + c.seat.second * kScale;
  std::string s = place(body, x, cy, body.w / 2.0, body.h / 2.0);
  s += place(load(data / (driver + "torso.png")), sx, sy, 28, 50);
  s += place(load(data / (driver + "head.png")), sx + 2 * kScale, sy - 44 * kScale, 33, 60);
  for (size_t i = 0; i < c.wheels.size(); ++i) {
    // One wheel picture serves all wheels, resized by radius: 24 against a wheel_radius of 20
    // draws it 1.2 times as large, still centred on its axle.
    const double k = c.wheel_radii[i] / c.wheel_radius;
    s += image(wheel.bytes, x + (c.wheels[i].first - wheel.w / 2.0 * k) * kScale, cy + (c.wheels[i].second - wheel.h / 2.0 * k) * kScale,
               wheel.w * k * kScale, wheel.h * k * kScale);
  }
  std::ostringstream label;
  label << "<text x='" << x << "' y='" << road + 62 << "' font-family='DejaVu Sans' font-size='15' text-anchor='middle' fill='#2b2d42'>car " << c.index
        << ": " << c.style << "</text>";
  return s + label.str();
}

}  // namespace

std::string car_lineup(const inventory::Inventory& inv, const std::filesystem::path& data, int& w, int& h) {
  // Starting with one empty row keeps back() valid for the first car.
  std::vector<std::vector<const inventory::Car*>> rows(1);
  for (const auto& c : inv.cars) {
    if (rows.back().size() == kPerRow) rows.emplace_back();
    rows.back().push_back(&c);
  }
  const Pic road = load(data / "sprites/road/summer.png");
  w = 0;
  std::ostringstream rows_svg;
  for (size_t r = 0; r < rows.size(); ++r) {
    const double y = kMargin + (r + 1) * kRowH - 80;
    double x = kMargin;
    for (const auto* c : rows[r]) {
      // Cars are spaced by the width of their own body picture, with x as the left edge and a gap
      // of 12 between bodies.
      const double half = load(data / ("sprites/cars/" + std::to_string(c->index) + "/body.png")).w / 2.0 * kScale;
      rows_svg << car(*c, data, x + half, y);
      x += 2 * half + 12;
    }
    w = std::max(w, int(x + kMargin));
  }
  h = kMargin * 2 + int(rows.size()) * kRowH;
  std::ostringstream s;
  s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "'><defs><pattern id='road' width='" << road.w * kScale
    << "' height='" << road.h * kScale << "' patternUnits='userSpaceOnUse'>" << image(road.bytes, 0, 0, road.w * kScale, road.h * kScale)
    << "</pattern></defs><rect width='100%' height='100%' fill='#bfe6ff'/>";
  for (size_t r = 0; r < rows.size(); ++r) {
    // Must match the formula used for the cars above, or they would float or sink: rows 0 and 1
    // have their road at 270 and 600.
    const double y = kMargin + (r + 1) * kRowH - 80;
    // Moving the group instead of the rectangle also moves the pattern's origin, so the road
    // picture starts at its top edge in every row.
    s << "<g transform='translate(0 " << y << ")'><rect x='0' y='0' width='" << w << "' height='" << road.h * kScale << "' fill='url(#road)'/></g>";
  }
  s << rows_svg.str() << "</svg>";
  return s.str();
}

}  // namespace sheet
