// The working vehicles: heavy truck, farm tractor, school bus, ice-cream van and fire engine. The
// driver sits at the seat in front of a big window, so each cab's roof clears the driver's head.
#include <cmath>

#include "tools/artgen/CarParts.h"
#include "tools/artgen/CarStyles.h"

namespace art {
namespace {

// The cab's roof line: just above the driver's head.
double roof_of(const CarArt& a) { return a.sy - 112; }

std::string bumper(double x, double y, double w) { return rect(x, y, w, 14, 5, kChrome, 3); }

}  // namespace

// A tall cab at the front with a grille and an exhaust stack, a ribbed cargo box behind.
std::string style_truck(const CarArt& a, Reach& r) {
  // low is the floor line of cab and box, 0.28 bh above the bottom of the outline. The chassis
  // rail, bumpers and tank are placed from it.
  const double bh = a.bh, sx = a.sx, roof = roof_of(a), low = a.y1 - bh * 0.28;
  std::string s = rect(a.x0 - 4, low - 6, a.bw + 8, bh * 0.2, 6, "#4a4e69", 3);
  // The box ends at sx - 48 and the cab starts at sx - 40. The exhaust stack at sx - 44 stands in
  // that gap, so the three numbers have to move together.
  const double bx1 = sx - 48;
  s += rect(a.x0 - 10, roof + 14, bx1 - a.x0 + 10, low - roof - 14, 10, "#f4f6fb", 4);
  // Ribs stand 20 apart and stop 10 short of the box front. With x0 = -100 and bx1 = 0 they fall
  // at -90, -70, -50 and -30. The coloured band comes afterwards so that it runs unbroken across
  // them.
  for (double x = a.x0 + 10; x < bx1 - 10; x += 20) s += line(x, roof + 22, x, low - 8, 3, "#ccd3de");
  s += rect(a.x0 - 10, roof + 34, bx1 - a.x0 + 10, 16, 0, a.main, 3);
  s += tube(f("M%.1f %.1f L%.1f %.1f", sx - 44, low, sx - 44, roof - 8), 6, kChrome) + rect(sx - 50, roof - 14, 12, 8, 2, kTyre, 2);
  s += rounded({{sx - 40, low + 6}, {sx - 40, roof}, {sx + 26, roof}, {sx + 52, a.y0 + bh * 0.02}, {a.x1 + 6, a.y0 + bh * 0.1}, {a.x1 + 8, low + 6}}, 12, a.main);
  // The roof is 112 above the seat, so the window is 112 - 22 = 90 tall and ends 10 above the seat
  // point.
  s += glass(sx - 30, roof + 12, 58, a.sy - roof - 22, 8);
  s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", sx + 34, roof + 12, sx + 40, roof + 12, sx + 56, a.y0 + bh * 0.0, sx + 34, a.y0 + bh * 0.0), kGlass, 3);
  s += rect(a.x1 - 2, a.y0 + bh * 0.2, 12, bh * 0.34, 4, kChrome, 3);
  for (int i = 0; i < 4; ++i) s += line(a.x1 + 1, a.y0 + bh * (0.26 + i * 0.07), a.x1 + 7, a.y0 + bh * (0.26 + i * 0.07), 2.5);
  s += bumper(a.x1 - 6, low - 4, 20) + bumper(a.x0 - 14, low - 4, 20);
  // Centred between the first two wheels: half of the width 48 is taken off their midpoint. The
  // car must have two wheels.
  s += rect((a.wheels[0].x + a.wheels[1].x) / 2 - 24, low, 48, bh * 0.16, 6, kChrome, 3);
  s += wells(a);
  for (const auto& w : a.wheels) s += fender(w, 7, 10, kTyre);
  s += rect(a.x1 - 6, a.y0 + bh * 0.12, 12, 10, 4, kLamp, 3) + rect(a.x0 - 12, low - 18, 8, 12, 3, kTail, 3);
  s += shine(sx + 52, a.y0 + bh * 0.06, a.x1 - sx - 52, bh * 0.5, 0.35) + shine(a.x0 - 10, roof + 50, bx1 - a.x0, low - roof - 50, 0.5);
  // The bumpers end at x0 - 14 and x1 + 14, and half their outline adds 1.5, which leaves half a
  // unit to spare on both sides.
  r = {a.x0 - 16, roof - 16, a.x1 + 16};
  return s;
}

// A big rear wheel under a wide mudguard, a tall cab of glass on pillars, a long bonnet with a
// grille and an upright exhaust.
std::string style_tractor(const CarArt& a, Reach& r) {
  const double bw = a.bw, bh = a.bh, sx = a.sx, roof = roof_of(a);
  // The first wheel in the car record is taken as the rear one and gets the wider mudguard below,
  // so the order of wheels in the record matters.
  const auto& rear = a.wheels[0];
  // The glass is painted first and its edges are then covered by pillars, roof and bonnet. It ends
  // at y0 + 0.3 bh, where the rear body block begins.
  std::string s = group("", rect(sx - 46, roof + 8, 86, a.y0 + bh * 0.3 - roof - 8, 6, kGlass), 0.55);
  // Both pillars end at roof + 4, behind the roof slab that is painted next and covers roof - 6 to
  // roof + 8. The front one leans back by 4.
  s += tube(f("M%.1f %.1f L%.1f %.1f", sx - 46, a.y0 + bh * 0.4, sx - 46, roof + 4), 6, a.dark) +
       tube(f("M%.1f %.1f L%.1f %.1f", sx + 38, a.y0 + bh * 0.1, sx + 34, roof + 4), 6, a.dark);
  s += rounded({{sx - 60, roof + 8}, {sx - 56, roof - 6}, {sx + 48, roof - 6}, {sx + 52, roof + 8}}, 5, a.main) + rect(sx - 8, roof - 18, 16, 12, 5, "#ff9f1c", 3);
  const double ex = a.x1 - bw * 0.22;
  // The pipe starts at y0, slightly below the bonnet's top edge, so the bonnet painted next hides
  // its foot.
  s += tube(f("M%.1f %.1f L%.1f %.1f", ex, a.y0, ex, a.y0 - 54), 7, kTyre) + rect(ex - 7, a.y0 - 62, 14, 10, 3, kTyre, 2.5);
  s += rounded({{sx + 26, a.y0 + bh * 0.62}, {sx + 28, a.y0 - 4}, {a.x1 - 4, a.y0 - 2}, {a.x1 + 8, a.y0 + bh * 0.12}, {a.x1 + 8, a.y0 + bh * 0.62}}, 10, a.main);
  s += rect(a.x1 - 4, a.y0 + bh * 0.08, 12, bh * 0.46, 3, kTyre, 3);
  for (int i = 0; i < 4; ++i) s += line(a.x1 - 1, a.y0 + bh * (0.14 + i * 0.1), a.x1 + 5, a.y0 + bh * (0.14 + i * 0.1), 2.5, kChrome);
  for (int i = 0; i < 3; ++i) s += line(sx + 60 + i * 14, a.y0 + bh * 0.14, sx + 60 + i * 14, a.y0 + bh * 0.4, 3, a.dark);
  // This block runs to sx + 36 and the bonnet starts at sx + 26. Painting it second hides the
  // bonnet's rear edge in that overlap.
  s += rounded({{a.x0 + 2, a.y0 + bh * 0.7}, {a.x0 + 4, a.y0 + bh * 0.3}, {sx + 36, a.y0 + bh * 0.3}, {sx + 36, a.y0 + bh * 0.7}}, 8, a.main);
  s += rect(a.x0 - 14, a.y0 + bh * 0.6, 22, 10, 4, kTyre, 3);
  s += wells(a);
  s += fender(rear, 10, 16, a.dark) + fender(a.wheels[1], 6, 8, a.dark);
  s += circle(a.x1 + 2, a.y0 + bh * 0.04, 7, kLamp, 3) + rect(a.x0 - 6, a.y0 + bh * 0.36, 8, 12, 3, kTail, 3);
  s += shine(sx + 26, a.y0 - 4, a.x1 - sx - 26, bh * 0.6, 0.35);
  // The top is taken from the beacon at roof - 18. The exhaust cap reaches y0 - 62 and is not
  // counted here, so a change to either height has to keep the cap below this edge.
  r = {a.x0 - 18, roof - 22, a.x1 + 12};
  return s;
}

// A long box with a short bonnet, rows of windows with children in them, black rub rails and a
// stop sign on the side.
std::string style_bus(const CarArt& a, Reach& r) {
  // front is where the tall box gives way to the short bonnet. The bonnet is painted first and
  // starts 20 behind it, so the box covers the seam.
  const double bh = a.bh, sx = a.sx, roof = roof_of(a), low = a.y1 - bh * 0.18, front = a.x1 - 44;
  std::string s = rounded({{front - 20, low}, {front - 20, a.y0 + bh * 0.24}, {a.x1 + 4, a.y0 + bh * 0.3}, {a.x1 + 12, low}}, 14, a.main);
  s += rounded({{a.x0 - 14, low}, {a.x0 - 14, roof}, {front - 6, roof}, {front + 6, a.y0 + bh * 0.24}, {front, low}}, 18, a.main);
  s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", front - 18, roof + 14, front - 6, roof + 14, front + 2, a.y0 + bh * 0.16, front - 18,
              a.y0 + bh * 0.16),
            kGlass, 3);
  const double wy = roof + 16, wh = a.sy - roof - 34;
  int look = 0;
  // Windows are 34 wide with 12 between them, and the loop stops before the windscreen. Those that
  // would touch the driver's window are skipped. With x0 = -150, sx = 0 and front = 120, x runs
  // -152, -106, -60, -14, 32: the first two are drawn and the other three skipped.
  for (double x = a.x0 - 2; x + 34 < front - 24; x += 46) {
    if (x + 34 > sx - 40 && x < sx + 40) continue;
    s += glass(x, wy, 34, wh, 6);
    // look advances with drawn windows and not with skipped ones, so the children take looks 0 to
    // 3 in order. From the fifth window on the seats stay empty.
    if (look < 4) s += passenger(x + 17, wy + wh - 12, 11, look++);
  }
  s += glass(sx - 38, wy - 4, 76, a.sy - wy + 2, 8);
  for (double y : {a.y0 + bh * 0.3, a.y0 + bh * 0.5}) s += rect(a.x0 - 14, y, front - a.x0 + 14, 6, 2, kInk);
  const double ox8 = front - 30, oy8 = a.y0 + bh * 0.62;
  Pts oct;
  // Starting half a step round, at 22.5 degrees, gives the sign a flat top and sides; from zero it
  // would stand on a corner. The first corner is about (12, 5) from the centre.
  for (int i = 0; i < 8; ++i) oct.emplace_back(ox8 + 13 * std::cos(M_PI / 8 + i * M_PI / 4), oy8 + 13 * std::sin(M_PI / 8 + i * M_PI / 4));
  s += rect(ox8 + 10, oy8 - 3, 12, 6, 2, kInk) + polygon(oct, kTail, 3) + rect(ox8 - 8, oy8 - 2, 16, 4, 1, W);
  s += rect(a.x0 - 8, roof - 6, 12, 8, 3, "#ff9f1c", 2.5) + rect(front - 22, roof - 6, 12, 8, 3, "#ff9f1c", 2.5);
  s += rect(a.x0 - 20, low - 16, 18, 14, 5, kInk, 0) + rect(a.x1 - 4, low - 14, 20, 14, 5, kInk, 0);
  s += wells(a);
  s += rect(a.x1 - 2, a.y0 + bh * 0.36, 12, 12, 4, kLamp, 3) + rect(a.x0 - 12, a.y0 + bh * 0.56, 8, 14, 3, kTail, 3);
  s += shine(a.x0 - 14, roof, front - a.x0, low - roof, 0.25);
  r = {a.x0 - 22, roof - 8, a.x1 + 18};
  return s;
}

// A tall white van with a striped awning over its serving hatch and a giant cone on the roof.
std::string style_icecream(const CarArt& a, Reach& r) {
  const double bh = a.bh, sx = a.sx, roof = roof_of(a) + 8, low = a.y1 - bh * 0.18, front = a.x1 - 40;
  std::string s = rounded({{front - 30, low}, {front - 30, a.y0 + bh * 0.16}, {a.x1 + 6, a.y0 + bh * 0.3}, {a.x1 + 12, low}}, 16, a.main);
  s += rounded({{a.x0 - 8, low}, {a.x0 - 8, roof}, {front - 10, roof}, {front + 10, a.y0 + bh * 0.16}, {front, low}}, 22, a.main);
  s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", front - 20, roof + 16, front - 8, roof + 16, front + 4, a.y0 + bh * 0.1, front - 20,
              a.y0 + bh * 0.1),
            kGlass, 3);
  // The hatch fills the side between the tail and the driver's window, so the seat must lie well
  // over 54 in front of x0 for its width to be positive.
  const double hx0 = a.x0 + 10, hx1 = sx - 44, hy = roof + 40;
  s += glass(hx0, hy, hx1 - hx0, a.y0 + bh * 0.22 - hy, 6) + passenger((hx0 + hx1) / 2, a.y0 + bh * 0.1, 14, 1);
  s += rect(hx0 - 6, a.y0 + bh * 0.2, hx1 - hx0 + 12, 10, 4, "#f2c894", 3);
  // The awning overhangs the hatch by 8 at both ends. A hatch 84 wide gives 100 / 5 = 20 per
  // stripe, and the odd count makes both outer stripes pink.
  const double n = 5, step = (hx1 - hx0 + 16) / n;
  for (int i = 0; i < n; ++i) {
    const double x = hx0 - 8 + i * step;
    // The arc's horizontal radius is half the stripe, so it spans the stripe exactly as a half
    // ellipse hanging down, 7.7 deep for a stripe of 20.
    s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z", x, roof + 18, x + step, roof + 18, x + step, roof + 34, step / 2, step / 2.6, x,
                roof + 34),
              i % 2 ? W : "#ff7eb9", 2.5);
  }
  s += glass(sx - 38, roof + 12, 76, a.sy - roof - 18, 10);
  std::string wave = f("M%.1f %.1f", a.x0 - 8, a.y0 + bh * 0.56);
  // The q command is relative, so each pass adds one crest 24 long and 5 high from where the last
  // ended. The step of x must stay equal to that length or the loop loses track of the pen.
  for (double x = a.x0 - 8; x < front - 12; x += 24) wave += f(" q12 -10 24 0");
  s += path(wave + f(" L%.1f %.1f L%.1f %.1f Z", front - 4, low - 6, a.x0 - 8, low - 6), "#ffc2dd", 3);
  for (int i = 0; i < 8; ++i) s += rect(a.x0 + 6 + i * 26, a.y0 + bh * 0.7 + (i % 2) * 8, 8, 3, 1.5, i % 3 ? "#3fa7ff" : "#5bd16a");
  const double cx = a.x0 + 54;
  s += polygon({{cx - 15, roof - 24}, {cx + 15, roof - 24}, {cx, roof + 4}}, "#f2c894", 3) + line(cx - 8, roof - 18, cx + 4, roof - 4, 2, "#c8935a");
  // Stacked from the bottom up so that each ball overlaps the one below. The top one ends at roof
  // - 67 plus its outline, which the reach of roof - 70 has to clear.
  s += circle(cx, roof - 30, 15, "#a8f0d0", 3) + circle(cx, roof - 48, 12, "#ff7eb9", 3) + circle(cx + 2, roof - 62, 5, "#e63946", 2.5);
  s += rect(a.x0 - 14, low - 14, 16, 14, 5, kInk) + rect(a.x1 - 2, low - 14, 18, 14, 5, kInk);
  s += wells(a);
  s += rect(a.x1, a.y0 + bh * 0.36, 12, 12, 4, kLamp, 3) + rect(a.x0 - 10, a.y0 + bh * 0.46, 8, 14, 3, kTail, 3);
  s += shine(a.x0 - 8, roof, front - a.x0, low - roof, 0.3);
  r = {a.x0 - 18, roof - 70, a.x1 + 18};
  return s;
}

// A red engine with a crew cab and siren lamps, lockers and a hose reel behind, and a long
// ladder that reaches past its tail.
std::string style_firetruck(const CarArt& a, Reach& r) {
  // back is the top of the rear body, 46 below the cab roof. That step leaves room for the sloping
  // ladder.
  const double bh = a.bh, sx = a.sx, roof = roof_of(a), low = a.y1 - bh * 0.2, back = a.sy - 66;
  std::string s = rounded({{a.x0 - 8, low}, {a.x0 - 8, back}, {sx - 30, back}, {sx - 30, low}}, 10, a.main);
  s += rounded({{sx - 44, low}, {sx - 44, roof}, {sx + 40, roof}, {sx + 70, a.y0 + bh * 0.1}, {a.x1 + 6, a.y0 + bh * 0.18}, {a.x1 + 10, low}}, 14, a.main);
  s += glass(sx - 34, roof + 12, 70, a.sy - roof - 18, 8);
  s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", sx + 44, roof + 14, sx + 48, roof + 14, sx + 66, a.y0 + bh * 0.06, sx + 44, a.y0 + bh * 0.06), kGlass, 3);
  // The lockers share the length from x0 to sx - 40 in thirds. A length of 120 gives lw = 40, so
  // the doors are 32 wide with gaps of 8.
  const double lw = (sx - 40 - a.x0) / 3;
  for (int i = 0; i < 3; ++i) s += rect(a.x0 + 2 + i * lw, back + 16, lw - 8, low - back - 30, 6, a.dark, 3) + rect(a.x0 + lw * (i + 0.5) - 10, back + 40, 14, 5, 2, kChrome, 2);
  s += rect(a.x0 - 8, low - 12, a.x1 - a.x0 + 18, 10, 0, W, 3);
  s += circle(a.x0 + lw * 1.5, back + 32, 14, kChrome, 3) + circle(a.x0 + lw * 1.5, back + 32, 8, "#f2d16b", 2.5);
  s += rect(a.x1 - 2, a.y0 + bh * 0.28, 12, bh * 0.3, 4, kChrome, 3) + bumper(a.x1 - 4, low - 2, 20);
  s += wells(a);
  s += rect(a.x0 + 10, back - 16, 12, 18, 3, kTyre, 2.5) + rect(sx - 20, roof - 4, 10, 6, 2, kTyre, 2);
  // The two dark rests come before the ladder so that it lies on them, and the siren lamps after
  // it so that the front one covers its upper end. It rises 36, from sy - 82 to sy - 118.
  s += ladder(a.x0 - 40, back - 16, sx + 24, roof - 6, 8);
  s += ellipse(sx + 24, roof - 4, 12, 9, "#3fa7ff", 3) + ellipse(sx - 14, roof - 4, 10, 8, kTail, 3);
  s += rect(a.x1 - 4, a.y0 + bh * 0.16, 12, 12, 4, kLamp, 3) + rect(a.x0 - 12, back + 12, 8, 14, 3, kTail, 3);
  s += shine(sx + 66, a.y0 + bh * 0.12, a.x1 - sx - 66, bh * 0.5, 0.35);
  // The ladder starts at x0 - 40, so it and not the body decides the left edge.
  r = {a.x0 - 48, roof - 16, a.x1 + 16};
  return s;
}

}  // namespace art
