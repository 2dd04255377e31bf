// The pictures that carry the game's name and face: the start-up splash and the window icon.
// Both show the starter buggy drawn by its car style, so they match the race.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/artgen/CarArt.h"
#include "tools/artgen/Draw.h"

namespace art {
namespace {

// The starter buggy with its wheels, its body's origin at (0, 0).
std::string buggy_with_wheels(const inventory::Inventory& inv, double& wheel_bottom) {
  const auto* car = inv.car(0);
  if (!car) return "";
  const CarArt a = car_art(*car, 0, 0);
  std::string body = car_style_body(car->style, a);
  for (const auto& wh : a.wheels) body += wheel(wh.x, wh.y, wh.r, "#3fa7ff");
  wheel_bottom = a.wheels[0].y + a.wheels[0].r;
  return body;
}

// The name "Hillhop" in round bubble letters, drawn as strokes rather than set in a font, so it
// comes out the same on every machine: an outline, an orange shade and a yellow face. It is
// centred on x = 0 with its baseline at y = 0.
std::string title_word() {
  const std::string d =
      "M-140 -60 L-140 0 M-108 -60 L-108 0 M-140 -30 L-108 -30 "  // H
      "M-82 -36 L-82 0 M-56 -60 L-56 0 M-30 -60 L-30 0 "           // i l l
      "M-4 -60 L-4 0 M-4 -20 Q-4 -36 10 -36 Q24 -36 24 -20 L24 0 "  // h
      "M50 -18 A16 16 0 1 0 82 -18 A16 16 0 1 0 50 -18 "             // o
      "M108 -36 L108 18 M108 -18 A16 16 0 1 0 140 -18 A16 16 0 1 0 108 -18";  // p
  auto strokes = [&](double width, const char* colour, double dy) {
    return group(f("translate(0 %.1f)", dy), path(d, "none", width, colour) + circle(-82, -54, width / 2, colour));
  };
  return strokes(26, kInk, 0) + strokes(16, "#ff9f1c", 0) + strokes(16, "#ffd23f", -3) + strokes(5, "#fff3a0", -7);
}

// The start-up splash: a round-cornered card with a sky, a rolling hill and the starter buggy
// bouncing along it while the sun rises and the name pops in. Frame 11 is the still end picture.
std::string splash(Ctx& c) {
  const double t = c.frame / 11.0, w = c.w, h = c.h, m = 10;
  const std::string id = f("sp%d", c.frame);
  auto hill = [&](double x) { return h * 0.8 - 30 * std::sin((x - m) / (w - 2 * m) * M_PI * 1.5 + 0.4); };
  std::string s = f("<defs><clipPath id='%sc'><rect x='%.1f' y='%.1f' width='%.1f' height='%.1f' rx='44'/></clipPath>"
                    "<linearGradient id='%sg' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#6cc4ff'/><stop offset='1' stop-color='#dff3ff'/></linearGradient></defs>",
                    id.c_str(), m, m, w - 2 * m, h - 2 * m, id.c_str());
  std::string in = f("<rect width='%.0f' height='%.0f' fill='url(#%sg)'/>", w, h, id.c_str());
  in += circle(w * 0.87, h * (0.6 - 0.38 * t), 28, "#ffd23f", 4) + circle(w * 0.87 - 8, h * (0.6 - 0.38 * t) - 8, 7, "#fff3a0");
  for (auto [cx, cy, k] : {std::tuple{w * 0.16, h * 0.22, 0.9}, {w * 0.5, h * 0.12, 0.7}}) {
    const double x = cx + 30 * t;
    in += circle(x - 18 * k, cy + 4, 16 * k, W, 3) + circle(x, cy - 6, 22 * k, W, 3) + circle(x + 20 * k, cy + 4, 15 * k, W, 3) + rect(x - 30 * k, cy + 4, 64 * k, 15 * k, 7 * k, W);
  }
  Pts far{{m, h * 0.66}, {w * 0.3, h * 0.56}, {w * 0.62, h * 0.64}, {w - m, h * 0.54}};
  in += path(smooth_open(far) + f(" L%.1f %.1f L%.1f %.1f Z", w, h, 0.0, h), "#8fd99a", 4);
  std::string d = f("M0 %.1f", hill(0));
  for (double x = 8; x <= w; x += 8) d += f(" L%.1f %.1f", x, hill(x));
  in += path(d + f(" L%.1f %.1f L0 %.1f Z", w, h, h), "#5bd16a", 5);
  for (int i = 0; i < 9; ++i) {
    const double x = 30 + i * 52;
    in += circle(x, hill(x) + 22 + (i % 2) * 10, 4, "#3fae55");
  }
  double bottom = 0;
  const std::string body = buggy_with_wheels(c.inv, bottom);
  if (!body.empty()) {
    const double x = w * (0.22 + 0.3 * t), hop = std::fabs(std::sin(t * M_PI * 3)) * 22 * (1 - t);
    const double slope = (hill(x + 10) - hill(x - 10)) / 20, k = 0.4;
    const double ground = hill(x) - bottom * k;
    in += ellipse(x, hill(x) + 3, 40 * (1 - hop / 60), 6, "#00000033");
    in += group(f("translate(%.1f %.1f) rotate(%.1f) scale(%.2f)", x, ground - hop, std::atan(slope) * 180 / M_PI - hop * 0.3, k), body);
  }
  s += f("<g clip-path='url(#%sc)'>", id.c_str()) + in + "</g>";
  s += rect(m, m, w - 2 * m, h - 2 * m, 44, "none", 6);
  const double pop = std::clamp((t - 0.25) / 0.45, 0.0, 1.0), sc = pop < 1 ? pop * 1.15 : 1.0;
  if (pop > 0) s += group(f("translate(%.1f %.1f) scale(%.3f)", w / 2, h * 0.36 + 12, sc * 0.92), title_word());
  s += star(w * 0.09, h * 0.4, 12 * pop, W, 2.5 * pop) + star(w * 0.93, h * 0.46, 10 * pop, W, 2.5 * pop);
  return s;
}

// The window's icon: the starter buggy on a green hill in a glossy round-cornered tile.
std::string app_icon(Ctx& c) {
  const double w = c.w, h = c.h, m = w * 0.04;
  std::string s = f("<defs><clipPath id='ic'><rect x='%.1f' y='%.1f' width='%.1f' height='%.1f' rx='%.1f'/></clipPath></defs>", m, m, w - 2 * m, h - 2 * m, w * 0.22);
  std::string in = rect(0, 0, w, h, 0, "#6cc4ff") + circle(w * 0.76, h * 0.26, w * 0.12, "#ffd23f", 3);
  in += path(f("M0 %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L0 %.1f Z", h * 0.78, w * 0.5, h * 0.58, w, h * 0.74, w, h, h), "#5bd16a", 4);
  double bottom = 0;
  const std::string body = buggy_with_wheels(c.inv, bottom);
  if (!body.empty()) {
    in += group(f("translate(%.1f %.1f) rotate(-6) scale(%.3f)", w * 0.47, h * 0.5, w / 380), body);
  }
  s += "<g clip-path='url(#ic)'>" + in + "</g>" + rect(m, m, w - 2 * m, h - 2 * m, w * 0.22, "none", std::max(3.0, w * 0.04));
  return s + group("", rect(w * 0.18, h * 0.08, w * 0.64, h * 0.1, h * 0.05, W), 0.35);
}

const Kind kinds[] = {{"splash", splash}, {"app_icon", app_icon}, {nullptr, nullptr}};

}  // namespace

const Kind* brand_kinds() { return kinds; }

}  // namespace art
