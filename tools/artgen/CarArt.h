#pragma once
// The frame a car's picture is drawn in: its physics outline, wheels and seat placed in the
// picture (the body's origin is the picture centre), its colours, and how far the drawing
// reaches. The wheels are separate pictures the race puts on the wheel centres, so a body only
// draws the dark wells they turn in.
#include <string>
#include <vector>

#include "tools/artgen/Draw.h"

namespace art {

struct CarWheel {
  double x, y, r;
};

struct CarArt {
  double ox, oy;              // the body's origin
  double x0, x1, y0, y1;      // the box of the physics outline
  double bw, bh;
  double sx, sy;              // the seat: the driver figure stands here, in front of the body
  Pts outline;
  std::vector<CarWheel> wheels;
  Rgb col;
  std::string main, dark, light;
};

CarArt car_art(const inventory::Car& car, double ox, double oy);

// The box the drawing of a style fills, in the frame's coordinates (down is positive).
struct Reach {
  double left, top, right;
};

// The body of one style, and the box it reaches. Throws on an unknown style.
std::string car_style_body(const std::string& style, const CarArt& a);
Reach car_style_reach(const std::string& style, const CarArt& a);

}  // namespace art
