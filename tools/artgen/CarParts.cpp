/*
 * Turns a few measurements into SVG text for the parts that several car bodies share. The
 * functions keep no state and return strings that the caller joins, and later text is painted over
 * earlier text, so the order of joining decides what covers what.
 */
#include "tools/artgen/CarParts.h"

#include <cmath>

namespace art {

// Cuts each corner back along both of its edges and bridges the cut with a quadratic curve that
// has the corner as its control point. Neighbouring points must differ, because the edge lengths
// are divisors.
std::string rounded(const Pts& p, double r, const std::string& fill, double sw) {
  const size_t n = p.size();
  std::string d;
  for (size_t i = 0; i < n; ++i) {
    const auto& a = p[(i + n - 1) % n];
    const auto& b = p[i];
    const auto& c = p[(i + 1) % n];
    const double la = std::hypot(a.first - b.first, a.second - b.second);
    const double lc = std::hypot(c.first - b.first, c.second - b.second);
    // The cut is at most half an edge, so the curves at its two ends cannot overlap: with r = 14
    // on an edge of 20 it is 10.
    const double ra = std::min(r, la / 2) / la, rc = std::min(r, lc / 2) / lc;
    d += f("%s%.2f %.2f Q%.2f %.2f %.2f %.2f ", i ? "L" : "M", b.first + (a.first - b.first) * ra, b.second + (a.second - b.second) * ra,
           b.first, b.second, b.first + (c.first - b.first) * rc, b.second + (c.second - b.second) * rc);
  }
  return path(d + "Z", fill, sw);
}

std::string tube(const std::string& d, double width, const std::string& colour) {
  // The stroke underneath is 6 wider, which leaves a rim of 3 on each side.
  return path(d, "none", width + 6) + path(d, "none", width, colour);
}

// Runs over the outer arc and back along the inner one, hence the opposite sweep flags. For a tyre
// of radius 40, grow 8 and t 16 give radii 48 and 32, so the band also covers the tyre's rim. t
// must stay below the outer radius.
std::string fender(const CarWheel& w, double grow, double t, const std::string& fill) {
  const double r = w.r + grow, q = r - t;
  return path(f("M%.2f %.2f A%.2f %.2f 0 0 1 %.2f %.2f L%.2f %.2f A%.2f %.2f 0 0 0 %.2f %.2f Z", w.x - r, w.y, r, r, w.x + r, w.y, w.x + q,
                w.y, q, q, w.x - q, w.y),
              fill, 3);
}

std::string wells(const CarArt& a) {
  std::string s;
  for (const auto& w : a.wheels) s += circle(w.x, w.y, w.r + 5, kTyre);
  return s;
}

std::string glass(double x, double y, double w, double h, double rx) {
  return rect(x, y, w, h, rx, kGlass, 3) +
         group("", line(x + w * 0.3, y + h * 0.18, x + w * 0.12, y + h * 0.55, std::max(2.0, w * 0.08), W), 0.8);
}

std::string ladder(double xa, double ya, double xb, double yb, double half_w) {
  // (nx, ny) is the ladder's normal scaled to half_w, so the rails run that far to either side of
  // the centre line. The two ends must differ, as len is a divisor.
  const double len = std::hypot(xb - xa, yb - ya), nx = -(yb - ya) / len * half_w, ny = (xb - xa) / len * half_w;
  std::string rungs;
  // A ladder of length 60 gets rungs at 10, 26 and 42; 58 would be too close to the end.
  for (double t = 10; t < len - 4; t += 16) {
    const double x = xa + (xb - xa) * t / len, y = ya + (yb - ya) * t / len;
    rungs += line(x + nx, y + ny, x - nx, y - ny, 7) + line(x + nx, y + ny, x - nx, y - ny, 3, kChrome);
  }
  auto rail = [&](double k) { return f("M%.2f %.2f L%.2f %.2f", xa + nx * k, ya + ny * k, xb + nx * k, yb + ny * k); };
  // The rails come after the rungs to cover their ends.
  return rungs + tube(rail(1), 5, kChrome) + tube(rail(-1), 5, kChrome);
}

std::string passenger(double cx, double cy, double r, int look) {
  static const char* skins[] = {"#f2c29b", "#c98b5e", "#ffd9b8"};
  static const char* hair[] = {"#6b3e26", "#2b2d42", "#e0a030"};
  // The eye shift follows look modulo 2 and the colours look modulo 3, so values 0 to 5 give six
  // different heads. look must not be negative, because it indexes the arrays.
  const double ex = look % 2 ? 0.3 : 0.15;
  return circle(cx, cy, r, skins[look % 3], 2.5) +
         path(f("M%.2f %.2f A%.2f %.2f 0 0 1 %.2f %.2f Q%.2f %.2f %.2f %.2f Z", cx - r, cy, r, r, cx + r, cy, cx, cy - r * 0.5, cx - r, cy),
              hair[look % 3], 2.5) +
         circle(cx + r * ex, cy + r * 0.2, r * 0.13, kInk) + circle(cx + r * (ex + 0.4), cy + r * 0.2, r * 0.13, kInk) +
         path(f("M%.2f %.2f Q%.2f %.2f %.2f %.2f", cx + r * ex, cy + r * 0.5, cx + r * (ex + 0.2), cy + r * 0.7, cx + r * (ex + 0.45),
                cy + r * 0.5),
              "none", 2);
}

}  // namespace art
