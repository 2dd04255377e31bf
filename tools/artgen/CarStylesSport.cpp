// The small and fast cars: buggy, racers, rocket, speedster and the golden champion. Each is open
// at the seat, where the driver sits in front of the body.
#include <cmath>

#include "tools/artgen/CarParts.h"
#include "tools/artgen/CarStyles.h"

namespace art {

// Rounded tub with a tubular roll cage over the driver and a bull bar at the front.
std::string style_buggy(const CarArt& a, Reach& r) {
  // The cage height comes from the seat and not from the body outline, so moving the seat moves
  // the cage with it. SVG y grows downward, so with sy = 0 the roof bar lies at -112.
  const double top = a.sy - 112, bw = a.bw, bh = a.bh, sx = a.sx;
  // One open stroke makes the whole hoop: up the rear post, round a corner, along the roof bar,
  // round the front corner and down. Both feet end inside the tub, which is painted later and
  // covers them.
  const std::string cage = f("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f", sx - 50, a.y0 + bh * 0.3,
                             sx - 42, top + 12, sx - 40, top, sx - 26, top, sx + 16, top, sx + 30, top, sx + 34, top + 12, sx + 52, a.y0 + bh * 0.28);
  std::string s = tube(cage, 7, "#5d6d7e") + tube(f("M%.1f %.1f L%.1f %.1f", sx - 8, top, sx - 30, a.y0 + bh * 0.3), 5, "#5d6d7e");
  s += tube(f("M%.1f %.1f L%.1f %.1f", a.x0 + 6, a.y1 - bh * 0.35, a.x0 - 16, a.y1 - bh * 0.42), 6, kChrome);
  // The points run once round the tub, from the tail over the top to the nose and back along the
  // floor. The curve follows their order, so swapping two would make the outline cross itself. The
  // dip at sx - 6 is the open seat: at bh = 100 it lies 12 below the shoulder behind it.
  s += path(smooth_closed({{a.x0 - 4, a.y0 + bh * 0.3}, {a.x0 + bw * 0.12, a.y0 + bh * 0.18}, {sx - 40, a.y0 + bh * 0.22}, {sx - 6, a.y0 + bh * 0.34},
                           {sx + 40, a.y0 + bh * 0.24}, {a.x1 - bw * 0.12, a.y0 + bh * 0.38}, {a.x1 + 8, a.y0 + bh * 0.56}, {a.x1 + 4, a.y1 - bh * 0.2},
                           {a.x1 - 16, a.y1 - 4}, {a.x0 + 16, a.y1 - 4}, {a.x0 - 6, a.y1 - bh * 0.25}}),
            a.main, 4);
  s += rect(a.x0 + bw * 0.08, a.y1 - bh * 0.3, bw * 0.84, bh * 0.12, bh * 0.06, a.dark);
  // Later SVG elements cover earlier ones, so the wells have to follow the tub. The wheels are not
  // part of this string; car_preview appends them after it.
  s += wells(a);
  for (const auto& w : a.wheels) s += fender(w, 7, 10, a.dark);
  s += tube(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f", a.x1 - 4, a.y1 - bh * 0.3, a.x1 + 16, a.y1 - bh * 0.3, a.x1 + 16, a.y0 + bh * 0.36), 6, "#5d6d7e");
  s += circle(sx + 22, top - 2, 8, kLamp, 3) + circle(sx - 8, top - 2, 8, kLamp, 3);
  // The badge sits midway between the first two wheels and 4 back, so the car needs at least two.
  // Wheels at x = -50 and 60 put it at 1.
  const double mx = (a.wheels[0].x + a.wheels[1].x) / 2 - 4;
  s += circle(mx, a.oy + bh * 0.02, bh * 0.16, W, 3) + star(mx, a.oy + bh * 0.02, bh * 0.11, a.main, 2);
  s += rect(a.x1 - 4, a.y0 + bh * 0.44, 10, 12, 4, kLamp, 3) + rect(a.x0 - 2, a.y0 + bh * 0.34, 8, 12, 3, kTail, 3);
  s += shine(a.x0 + 10, a.y0 + bh * 0.16, bw * 0.8, bh * 0.5, 0.3);
  // These are the left, top and right edges of the drawing, outlines included. The roof lamps set
  // the top: centre top - 2, radius 8 and half of the 3 wide outline end at top - 11.5. A part
  // that sticks out farther needs wider numbers here, because the preview scale and the body
  // picture size are worked out from them.
  r = {a.x0 - 22, top - 14, a.x1 + 24};
  return s;
}

// Low wedge with a rear wing on struts, a front splitter and a number roundel.
std::string style_racer(const CarArt& a, Reach& r) {
  const double bw = a.bw, bh = a.bh, sx = a.sx;
  // The strut goes first so that the wing and the body hide its ends. Its top at y0 - 24 is just
  // inside the blade, which spans y0 - 36 to y0 - 23.
  std::string s = tube(f("M%.1f %.1f L%.1f %.1f", a.x0 + 24, a.y0 + bh * 0.25, a.x0 + 18, a.y0 - 24), 4, a.dark);
  s += rect(a.x0 - 14, a.y0 - 36, 54, 13, 5, a.dark, 3) + rect(a.x0 - 16, a.y0 - 44, 10, 28, 4, a.main, 3);
  s += path(smooth_closed({{a.x0 - 8, a.y0 + bh * 0.36}, {a.x0 + bw * 0.12, a.y0 + bh * 0.2}, {sx - 28, a.y0 + bh * 0.2}, {sx + 6, a.y0 + bh * 0.36},
                           {sx + 44, a.y0 + bh * 0.22}, {a.x1 - bw * 0.18, a.y0 + bh * 0.44}, {a.x1 + 22, a.y1 - bh * 0.32}, {a.x1 + 16, a.y1 - bh * 0.14},
                           {a.x1 - 20, a.y1 - 4}, {a.x0 + 16, a.y1 - 4}, {a.x0 - 8, a.y1 - bh * 0.25}}),
            a.main, 4);
  s += rect(a.x0 + bw * 0.02, a.oy - bh * 0.06, bw * 0.9, bh * 0.1, bh * 0.05, W, 2.5) + rect(a.x0 + bw * 0.02, a.oy + bh * 0.06, bw * 0.9, bh * 0.06, bh * 0.03, a.dark);
  s += rect(a.x1 - 34, a.y1 - bh * 0.16, 54, 8, 3, a.dark, 3);
  s += wells(a);
  // A quadratic curve bends towards its control point without touching it. The middle of this one
  // is at y0 + 0.13 bh - 4, so the wing and not the screen decides the top of the reach.
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z", sx + 22, a.y0 + bh * 0.3, sx + 30, a.y0 - 8, sx + 48, a.y0 + bh * 0.22), kGlass, 3);
  const double mx = (a.wheels[0].x + a.wheels[1].x) / 2 + 6;
  s += circle(mx, a.oy + bh * 0.02, bh * 0.22, W, 3) + star(mx, a.oy + bh * 0.02, bh * 0.15, a.main, 2);
  s += rect(a.x1 - 2, a.y1 - bh * 0.4, 14, 8, 4, kLamp, 3) + rect(a.x0 - 6, a.y0 + bh * 0.4, 8, 10, 3, kTail, 3);
  s += shine(a.x0 + 10, a.y0 + bh * 0.2, bw * 0.8, bh * 0.5, 0.3);
  r = {a.x0 - 20, a.y0 - 48, a.x1 + 26};
  return s;
}

// A cigar with a red nose cone, tail fins, portholes and a flame out of the nozzle.
std::string style_rocket(const CarArt& a, Reach& r) {
  // cy is the long axis shared by flame, nozzle and nose tip. xn is where the hull ends and the
  // red cone takes over.
  const double bw = a.bw, bh = a.bh, sx = a.sx, cy = a.oy + bh * 0.06, xn = a.x1 - bw * 0.08;
  std::string s = path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", a.x0 - 8, cy - bh * 0.2, a.x0 - 44, cy - bh * 0.26, a.x0 - 70, cy,
                         a.x0 - 44, cy + bh * 0.26, a.x0 - 8, cy + bh * 0.2),
                       "#ff9f1c", 3);
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", a.x0 - 8, cy - bh * 0.1, a.x0 - 30, cy - bh * 0.12, a.x0 - 44, cy, a.x0 - 30,
              cy + bh * 0.12, a.x0 - 8, cy + bh * 0.1),
            "#ffe066");
  // The nozzle spans x0 - 12 to x0 + 8. It covers the flame mouths at x0 - 8, and the hull painted
  // later starts at x0 + 2 and covers its front end, so neither joint shows.
  s += rect(a.x0 - 12, cy - bh * 0.24, 20, bh * 0.48, 5, "#5d6470", 3);
  s += polygon({{a.x0 + 10, a.y0 + bh * 0.22}, {a.x0 - 14, a.y0 - 30}, {a.x0 + 8, a.y0 - 30}, {a.x0 + 54, a.y0 + bh * 0.16}}, kTail, 3);
  // The cone starts 14 behind xn while the hull bulges to xn + 6, and the hull is painted over it.
  // That overlap hides the seam, so the cone must stay before the hull.
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", xn - 14, a.y0 + bh * 0.14, a.x1 + 14, a.y0 + bh * 0.16, a.x1 + 36, cy, a.x1 + 14,
              a.y1 - bh * 0.06, xn - 14, a.y1 - bh * 0.04),
            kTail, 4);
  s += path(smooth_closed({{a.x0 + 2, a.y0 + bh * 0.16}, {sx - 30, a.y0 + bh * 0.1}, {sx + 36, a.y0 + bh * 0.12}, {xn, a.y0 + bh * 0.2}, {xn + 6, cy},
                           {xn, a.y1 - bh * 0.08}, {a.x0 + bw * 0.2, a.y1 - 4}, {a.x0 + 2, a.y1 - bh * 0.2}}),
            a.main, 4);
  s += rect(a.x0 + 8, cy + bh * 0.04, xn - a.x0 - 14, bh * 0.08, bh * 0.04, kTail, 2.5);
  s += wells(a);
  s += polygon({{a.x0 + 16, cy - bh * 0.02}, {a.x0 - 10, cy + bh * 0.34}, {a.x0 + 44, cy + bh * 0.08}}, kTail, 3);
  // The portholes are 0.14 bw apart and 0.24 bh wide, so they stay clear of each other while bw is
  // more than about 1.7 bh, plus a little for the outline.
  for (double k : {0.16, 0.3}) s += circle(a.ox + bw * k, cy - bh * 0.12, bh * 0.12, kChrome, 3) + circle(a.ox + bw * k, cy - bh * 0.12, bh * 0.07, kGlass, 2);
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z", sx + 22, a.y0 + bh * 0.2, sx + 30, a.y0 - 12, sx + 52, a.y0 + bh * 0.16), kGlass, 3);
  s += shine(a.x0 + 10, a.y0 + bh * 0.14, bw * 0.8, bh * 0.6, 0.35);
  // The flame tip at x0 - 70 is a real end point of its curve, so the left edge must lie beyond
  // it. The tail fin at y0 - 30 sets the top.
  r = {a.x0 - 74, a.y0 - 34, a.x1 + 40};
  return s;
}

// Long and very low, with a raked screen, a swoosh, an air scoop and a lip spoiler.
std::string style_sports(const CarArt& a, Reach& r) {
  const double bw = a.bw, bh = a.bh, sx = a.sx;
  std::string s = rect(a.x0 - 10, a.y0 + bh * 0.02, 34, 9, 4, a.dark, 3);
  // Painted before the body, unlike the racer's screen, so the bodywork hides the foot of the
  // glass.
  s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", sx + 20, a.y0 + bh * 0.2, sx + 34, a.y0 - 18, sx + 62, a.y0 + bh * 0.14), kGlass, 3);
  s += path(smooth_closed({{a.x0 - 6, a.y0 + bh * 0.4}, {a.x0 + bw * 0.08, a.y0 + bh * 0.12}, {sx - 30, a.y0 + bh * 0.12}, {sx + 4, a.y0 + bh * 0.32},
                           {sx + 50, a.y0 + bh * 0.16}, {a.x1 - bw * 0.25, a.y0 + bh * 0.34}, {a.x1 + 16, a.y0 + bh * 0.64}, {a.x1 + 10, a.y1 - bh * 0.16},
                           {a.x1 - 20, a.y1 - 2}, {a.x0 + 16, a.y1 - 2}, {a.x0 - 8, a.y1 - bh * 0.25}}),
            a.main, 4);
  // Two curves between the same end points make the swoosh, one out and one back. Its thickness in
  // the middle is half the gap between the control points: 0.2 bh apart gives 0.1 bh, or 6 at bh =
  // 60.
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", a.x0 + bw * 0.1, a.oy + bh * 0.12, a.ox, a.oy - bh * 0.22, a.x1 - bw * 0.08,
              a.oy + bh * 0.06, a.ox, a.oy - bh * 0.02, a.x0 + bw * 0.1, a.oy + bh * 0.12),
            a.light, 2.5);
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z", a.x0 + bw * 0.3, a.oy + bh * 0.24, a.x0 + bw * 0.36, a.oy + bh * 0.02, a.x0 + bw * 0.44,
              a.oy + bh * 0.04, a.x0 + bw * 0.4, a.oy + bh * 0.26),
            kInk);
  s += wells(a);
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z", a.x1 - 26, a.y0 + bh * 0.5, a.x1 - 6, a.y0 + bh * 0.42, a.x1 + 10, a.y0 + bh * 0.62), kLamp, 3);
  s += rect(a.x0 - 6, a.y0 + bh * 0.38, 8, 10, 3, kTail, 3);
  s += shine(a.x0 + 10, a.y0 + bh * 0.16, bw * 0.85, bh * 0.6, 0.35);
  r = {a.x0 - 16, a.y0 - 24, a.x1 + 20};
  return s;
}

// A boat-tailed classic racer in gold: chrome radiator with a crown, side pipes, a star roundel
// and sparkles.
std::string style_champion(const CarArt& a, Reach& r) {
  const double bw = a.bw, bh = a.bh, sx = a.sx;
  // The radiator is painted before the body, which reaches about x1, so the part up to x1 + 10 is
  // what stays visible in front.
  std::string s = rect(a.x1 - 6, a.y0 + bh * 0.1, 16, bh * 0.62, 6, kChrome, 3);
  s += path(smooth_closed({{a.x0 - 20, a.y0 + bh * 0.4}, {a.x0 + bw * 0.12, a.y0 + bh * 0.1}, {sx - 28, a.y0 + bh * 0.08}, {sx + 4, a.y0 + bh * 0.3},
                           {sx + 40, a.y0 + bh * 0.08}, {a.x1 - 16, a.y0 + bh * 0.14}, {a.x1 - 2, a.y0 + bh * 0.3}, {a.x1, a.y1 - bh * 0.22},
                           {a.x1 - 20, a.y1 - 4}, {a.x0 + 20, a.y1 - 4}, {a.x0 - 8, a.y1 - bh * 0.3}}),
            a.main, 4);
  for (int i = 0; i < 4; ++i) s += line(sx + 56 + i * 12, a.y0 + bh * 0.26, sx + 52 + i * 12, a.y0 + bh * 0.5, 3, a.dark);
  // The bars lie at 0.2, 0.36 and 0.52 bh, inside the radiator's 0.1 to 0.72 bh, and start at x1 +
  // 2 to clear the body.
  for (int i = 0; i < 3; ++i) s += line(a.x1 + 2, a.y0 + bh * (0.2 + i * 0.16), a.x1 + 8, a.y0 + bh * (0.2 + i * 0.16), 2.5);
  s += tube(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f", a.x1 - bw * 0.3, a.oy - bh * 0.02, a.x1 - bw * 0.36, a.oy + bh * 0.2, a.x1 - bw * 0.48,
              a.oy + bh * 0.2, a.x0 + bw * 0.2, a.oy + bh * 0.2),
            5, kChrome);
  s += wells(a);
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z", sx + 24, a.y0 + bh * 0.22, sx + 30, a.y0 - 8, sx + 44, a.y0 + bh * 0.12), kGlass, 3);
  const double mx = a.ox - bw * 0.1;
  s += circle(mx, a.oy - bh * 0.02, bh * 0.2, W, 3) + star(mx, a.oy - bh * 0.02, bh * 0.14, kTail, 2);
  const double cx = a.x0 + 22, cyy = a.y0 + bh * 0.1;
  s += polygon({{cx - 16, cyy}, {cx - 18, cyy - 22}, {cx - 8, cyy - 12}, {cx, cyy - 26}, {cx + 8, cyy - 12}, {cx + 18, cyy - 22}, {cx + 16, cyy}}, "#ffe066", 3);
  s += polygon({{a.x1 - 8, a.y0 + bh * 0.1}, {a.x1 - 8, a.y0 - 6}, {a.x1 - 2, a.y0 + 2}, {a.x1 + 4, a.y0 - 6}, {a.x1 + 4, a.y0 + bh * 0.1}}, "#ffe066", 2.5);
  // Four curves that use the centre as control point pull the sides inwards and leave four thin
  // points. The arms are 9 long, but between two arms the edge is just 2.25 from the centre on
  // both axes.
  for (auto [x, y] : Pts{{a.x0 + bw * 0.3, a.y0 - 6}, {a.x1 - bw * 0.1, a.y0 - 16}, {a.ox + bw * 0.08, a.y1 - bh * 0.14}})
    s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", x, y - 9, x, y, x + 9, y, x, y, x, y + 9,
                  x, y, x - 9, y, x, y, x, y - 9),
              W, 1.5);
  s += circle(a.x1 + 6, a.y0 + bh * 0.76, 7, kLamp, 3) + rect(a.x0 - 16, a.y0 + bh * 0.36, 8, 10, 3, kTail, 3);
  s += shine(a.x0 + 10, a.y0 + bh * 0.12, bw * 0.85, bh * 0.6, 0.45);
  // The sparkle centred at y0 - 16 reaches y0 - 25 before its outline, so the top edge has to
  // clear it as well as the crown.
  r = {a.x0 - 24, a.y0 - 30, a.x1 + 16};
  return s;
}

}  // namespace art
