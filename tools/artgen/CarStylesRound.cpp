// The round and the rough cars: jelly, beetle, monster truck and jeep.
#include <cmath>

#include "tools/artgen/CarParts.h"
#include "tools/artgen/CarStyles.h"

namespace art {

// A wobbly jelly dome with bubbles, ridges of a jelly mould, a cherry on top and a happy face.
std::string style_jelly(const CarArt& a, Reach& r) {
  const double bw = a.bw, bh = a.bh, base = a.y1 - bh * 0.18, rx = bw / 2 + 4, ry = bh * 0.98;
  Pts dome;
  // Angles from pi to two pi trace the upper half of an ellipse from left to right, since a
  // negative sine is upward here. The factor k varies the radius by up to 3.5 percent, which makes
  // the wobble.
  for (int i = 0; i <= 16; ++i) {
    const double t = M_PI + i * M_PI / 16, k = 1 + 0.035 * std::sin(i * 1.7);
    dome.emplace_back(a.ox + rx * k * std::cos(t), base + ry * k * std::sin(t));
  }
  // The lower edge goes back from right to left, alternately 4 and 14 below the base, as drips.
  // The last point, a full bw left of x1, is dropped because the closed curve leads back to the
  // dome's first point there.
  for (int i = 0; i <= 8; ++i) dome.emplace_back(a.x1 - i * bw / 8, base + (i % 2 ? 14 : 4));
  dome.pop_back();
  std::string s = path(smooth_closed(dome), a.main, 4);
  // The two translations make (ox, base) the fixed point of the scaling, so the lighter copy keeps
  // its foot on the base line instead of sliding towards the picture's corner.
  s += group(f("translate(%.2f %.2f) scale(0.78 0.74) translate(%.2f %.2f)", a.ox, base, -a.ox, -base), path(smooth_closed(dome), a.light), 0.55);
  for (double k : {-0.3, 0.0, 0.3})
    s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", a.ox + bw * k * 1.3, base, a.ox + bw * k * 1.2, base - ry * 0.5, a.ox + bw * k * 0.7, base - ry * 0.9), "none",
              3, a.dark);
  // Created anew with the same seed on each call, so no random state carries over from one drawing
  // to another.
  Random rnd(7);
  for (int i = 0; i < 7; ++i) s += circle(a.ox + rnd.range(-0.38, 0.3) * bw, base - rnd.range(0.15, 0.75) * ry, rnd.range(3, 8), W);
  s += wells(a);
  const double fx = a.x1 - bw * 0.16, fy = base - ry * 0.45;
  s += circle(fx - 14, fy, 9, W, 3) + circle(fx + 12, fy, 9, W, 3) + circle(fx - 11, fy + 1, 4.5, kInk) + circle(fx + 15, fy + 1, 4.5, kInk);
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", fx - 12, fy + 16, fx, fy + 28, fx + 14, fy + 16), "none", 3.5);
  // The cherry's centre is 12 above a point just under the dome's top, so with a radius of 11 it
  // rests on the jelly.
  const double cx = a.ox + bw * 0.2, cy = base - ry * 0.97 - 12;
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", cx, cy, cx + 4, cy - 18, cx + 14, cy - 22), "none", 3, "#3a7d2c") + circle(cx, cy, 11, "#e63946", 3) +
       circle(cx - 3, cy - 4, 3, W);
  s += shine(a.ox - rx, base - ry, rx * 2, ry, 0.5);
  // The stalk ends at cy - 22, and 4 more leave room for its stroke. Anything drawn higher has to
  // raise this value too.
  r = {a.x0 - 8, cy - 26, a.x1 + 8};
  return s;
}

// A round dome with bulging round wings over the wheels, a running board and round lamps.
std::string style_beetle(const CarArt& a, Reach& r) {
  // The roof is measured from the seat, 108 above it, not from the physics outline, so it follows
  // the driver when the seat moves. base has to lie below top for the dome to have a height.
  const double bw = a.bw, bh = a.bh, base = a.y1 - bh * 0.24, top = a.sy - 108, rx = bw / 2 + 6, cx = a.ox - 4;
  std::string s = rect(a.x0 - 12, base - 4, 26, 10, 5, kChrome, 3) + rect(a.x1 - 14, base - 4, 28, 10, 5, kChrome, 3);
  // The end points are exactly two rx apart, so the arc is a full half ellipse that reaches up to
  // top.
  s += path(f("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z", cx - rx, base, rx, base - top, cx + rx, base), a.main, 4);
  s += path(f("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f L%.1f %.1f L%.1f %.1f Z", a.sx - 46, a.sy - 30, 54.0, 64.0, a.sx + 46, a.sy - 50, a.sx + 40, a.sy - 20,
              a.sx - 46, a.sy - 20),
            kGlass, 3);
  s += ellipse(a.sx - 64, a.sy - 52, 14, 22, kGlass, 3);
  // Runs from one wheel centre to the other, so wheels[0] must be the left wheel. The wells and
  // wings painted afterwards hide its ends.
  s += rect(a.wheels[0].x, base - 2, a.wheels[1].x - a.wheels[0].x, 12, 5, kTyre, 3);
  s += wells(a);
  // The filled wing covers the well painted just before, so each well is drawn again on top and
  // the wing remains as a band around it.
  for (const auto& w : a.wheels)
    s += path(f("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z", w.x - w.r - 12, base + 8, w.r + 12, w.r + 8, w.x + w.r + 12, base + 8), a.dark, 4) +
         circle(w.x, w.y, w.r + 5, kTyre);
  s += circle(a.x1 - 4, base - bh * 0.22, 9, kLamp, 3) + circle(a.x0 + 6, base - bh * 0.2, 7, kTail, 3);
  // Three slots on the tail, each a tenth of bh above the last and slanting upward to the right.
  for (int i = 0; i < 3; ++i) s += line(a.x0 + 14, base - bh * (0.5 + i * 0.1), a.x0 + 30, base - bh * (0.54 + i * 0.1), 3, a.dark);
  s += line(a.sx + 48, a.sy - 8, a.sx + 48, base - 4, 3, a.dark) + rect(a.sx + 22, a.sy - 4, 14, 5, 2, kChrome, 2);
  s += shine(cx - rx, top, rx * 2, (base - top) * 1.2, 0.4);
  r = {a.x0 - 14, top - 4, a.x1 + 16};
  return s;
}

// A pickup body lifted high over huge wheels on springs, with flames and a light bar.
std::string style_monster(const CarArt& a, Reach& r) {
  // The body ends 42 percent of the way down the outline, which leaves the space beneath it for
  // the wheels and springs.
  const double bw = a.bw, bh = a.bh, sx = a.sx, low = a.y0 + bh * 0.42, roof = a.sy - 108;
  std::string s;
  const auto& w0 = a.wheels[0];
  const auto& w1 = a.wheels[1];
  // The axle is drawn first so that the wells cover its ends.
  s += tube(f("M%.1f %.1f L%.1f %.1f", w0.x, w0.y - 6, w1.x, w1.y - 6), 8, "#5d6470");
  s += rounded({{a.x0 - 6, low}, {a.x0 - 4, a.y0 - 4}, {sx - 44, a.y0 - 6}, {sx - 36, roof}, {sx + 30, roof}, {sx + 56, a.y0 - 8}, {a.x1 + 6, a.y0 + 2},
                {a.x1 + 10, low}},
               14, a.main);
  s += rounded({{sx - 30, a.y0 - 12}, {sx - 28, roof + 12}, {sx + 24, roof + 12}, {sx + 46, a.y0 - 12}}, 8, kGlass, 3);
  const double yc = (a.y0 + low) / 2 + 2, fx = a.x1 - 10;
  const Pts flame{{fx, yc - 10}, {fx - 60, yc - 18}, {fx - 46, yc - 6}, {fx - 104, yc - 2}, {fx - 52, yc + 4}, {fx - 80, yc + 15}, {fx - 36, yc + 12}, {fx, yc + 8}};
  // The inner flame is shrunk to 0.6 around (fx, yc), on the flame's front edge, so both start
  // there: the longest tongue reaches back 104 outside and about 62 inside.
  s += path(smooth_closed(flame), "#ff9f1c", 3) + group(f("translate(%.1f %.1f) scale(0.6) translate(%.1f %.1f)", fx, yc, -fx, -yc), path(smooth_closed(flame), "#ffe066"));
  s += wells(a);
  // the springs stand just inside the wheels, where the tyres do not hide them
  for (const auto& w : a.wheels) {
    // A wheel left of the origin gets its spring on the right and the other way round, so both
    // stand between the wheels. At r + 14 with a swing of 8, the zigzag's centre line stays 6
    // clear of the tyre.
    const double x = w.x + (w.x < a.ox ? 1 : -1) * (w.r + 14), y0 = w.y - 4;
    std::string d = f("M%.1f %.1f", x, y0);
    // Six equal steps lead from just above the wheel centre to the body's lower edge, and the
    // sixth lands exactly on low, so the spring meets the body at whatever height it sits.
    for (int i = 1; i <= 6; ++i) d += f(" L%.1f %.1f", x + (i % 2 ? 8 : -8), y0 + (low - y0) * i / 6);
    s += tube(d, 4, "#ffd23f");
  }
  // The bands come after the wells because their inner half lies over them: each reaches from 8
  // outside the tyre's radius to 8 inside it.
  for (const auto& w : a.wheels) s += fender(w, 8, 16, kTyre);
  for (int i = 0; i < 3; ++i) s += circle(sx - 20 + i * 20, roof - 10, 7, kLamp, 3);
  s += rect(sx - 34, roof - 6, 68, 7, 3, kTyre, 2);
  s += rect(a.x1 + 2, a.y0 + 6, 12, 12, 4, kLamp, 3) + rect(a.x0 - 8, a.y0 + 4, 8, 12, 3, kTail, 3);
  s += shine(a.x0, a.y0 - 8, bw, (low - a.y0) * 1.4, 0.3);
  // The lamps on the roof reach up to roof - 17 plus their outline, and 20 covers that.
  r = {a.x0 - 12, roof - 20, a.x1 + 16};
  return s;
}

// A box on wheels: flat upright screen, roll bar, spare wheel on the tail, slotted grille and
// square wheel flares.
std::string style_jeep(const CarArt& a, Reach& r) {
  // spare is the radius of the spare wheel; it is used again for the reach, so the box grows with
  // the wheel.
  const double bw = a.bw, bh = a.bh, sx = a.sx, low = a.y1 - bh * 0.22, spare = bh * 0.27;
  // Comes before the body, which then covers the bar's rear foot.
  std::string s = tube(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f", sx - 44, a.y0 + bh * 0.1, sx - 40, a.sy - 104, sx + 4, a.sy - 104, sx + 10,
                         a.y0 + bh * 0.1),
                       7, "#4a4e69");
  s += circle(a.x0 - 10, a.y0 + bh * 0.44, spare, kTyre, 4) + circle(a.x0 - 10, a.y0 + bh * 0.44, spare * 0.5, kChrome, 3);
  // The top edge dips to 14 percent of bh between the tail and the bonnet, which makes the open
  // side that the driver is seen through.
  s += rounded({{a.x0 - 4, a.y0 - 4}, {sx - 40, a.y0 - 4}, {sx - 32, a.y0 + bh * 0.14}, {sx + 28, a.y0 + bh * 0.14}, {sx + 36, a.y0 - 2},
                {a.x1 + 4, a.y0 + bh * 0.04}, {a.x1 + 6, low}, {a.x0 - 4, low}},
               8, a.main);
  s += rect(a.x0 + 4, low - 2, bw - 8, 10, 4, kTyre, 3);
  // The heights are worked out so that the frame ends exactly at y0 and the pane 6 above it,
  // wherever the seat is. The seat must not be more than 54 below y0, or the pane's height turns
  // negative.
  s += rect(sx + 32, a.sy - 66, 12, a.y0 - a.sy + 66, 4, a.dark, 3) + rect(sx + 35, a.sy - 60, 6, a.y0 - a.sy + 54, 2, kGlass);
  // The pitch is twice the slot height, so slots and gaps are equal: with bh = 100 they start at
  // 28, 36, 44, 52 and 60 and are 4 high.
  for (int i = 0; i < 5; ++i) s += rect(a.x1 - 4, a.y0 + bh * (0.28 + i * 0.08), 10, bh * 0.04, 1, kInk);
  s += wells(a);
  for (const auto& w : a.wheels)
    s += polygon({{w.x - w.r - 12, w.y - 2}, {w.x - w.r + 2, w.y - w.r - 9}, {w.x + w.r - 2, w.y - w.r - 9}, {w.x + w.r + 12, w.y - 2}}, kTyre, 3);
  // The flares are filled shapes that lie over the wells, so the wells are painted again; only the
  // flare's corners outside r + 5 stay visible.
  for (const auto& w : a.wheels) s += circle(w.x, w.y, w.r + 5, kTyre);
  s += circle(a.x1 - 12, a.y0 + bh * 0.32, 8, kLamp, 3) + rect(a.x0, a.y0 + bh * 0.3, 8, 12, 3, kTail, 3);
  s += rect(sx - 40, a.y0 + bh * 0.3, 80, 4, 2, a.dark) + rect(sx + 14, a.y0 + bh * 0.36, 14, 5, 2, kChrome, 2);
  s += polygon({{a.ox + bw * 0.12, a.y0 + bh * 0.58}, {a.ox + bw * 0.18, a.y0 + bh * 0.42}, {a.ox + bw * 0.24, a.y0 + bh * 0.58}}, W, 2.5);
  s += shine(a.x0, a.y0 + bh * 0.14, bw, bh * 0.55, 0.3);
  // The spare wheel is centred 10 behind x0, so the left edge is that plus its radius, with 4 for
  // the outline. The roll bar's stroke is 13 wide with its rim and centred on sy - 104, so it
  // stays below sy - 112.
  r = {a.x0 - 14 - spare, a.sy - 112, a.x1 + 12};
  return s;
}

}  // namespace art
