// Landscape pictures: skies, parallax layers, hills, decorations and the screen backgrounds.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/artgen/Draw.h"

namespace art {
namespace {


// The colours are bare pointers to string literals, which live as long as the program, so a Season
// can be copied freely. season() fills the fields by position: adding or moving a field here means
// changing its three lists in the same way.
struct Season {
  const char *sky_top, *sky_bottom, *far, *far_dark, *mid, *near, *near_dark, *leaf, *leaf2, *trunk;
};
// Any other name, an empty one included, gets the summer colours. The drawing code also compares
// the name itself, so an unknown season has summer colours but not the summer extras such as the
// sun.
Season season(const std::string& s) {
  if (s == "winter") return {"#9fcff5", "#e9f6ff", "#b9cde8", "#93abd0", "#dbe9f7", "#ffffff", "#c5dcef", "#2f8f6a", "#3aa57b", "#8a5530"};
  if (s == "autumn") return {"#ffb27a", "#ffe3b8", "#c98bb0", "#a96f99", "#d89a52", "#e9b04e", "#c98a2f", "#ff8a1c", "#e8641a", "#7a4a22"};
  return {"#55b8ff", "#cdeeff", "#8fd3c8", "#6fb8ae", "#7bd67a", "#5bd16a", "#3fae55", "#3fae55", "#67cc52", "#8a5530"};
}

// The gradient runs from top to bottom of whatever shape uses it. The shape refers to it as
// url(#id), so the id here and the one in the fill must agree.
std::string gradient(const std::string& id, const char* top, const char* bottom) {
  return "<defs><linearGradient id='" + id + "' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='" + top +
         "'/><stop offset='1' stop-color='" + bottom + "'/></linearGradient></defs>";
}

std::string cloud(double x, double y, double s, const char* fill = W) {
  return group(f("translate(%.1f %.1f) scale(%.3f)", x, y, s),
               path("M-60 20 Q-70 -10 -36 -12 Q-28 -44 6 -36 Q30 -56 50 -24 Q80 -20 70 20 Z", fill, 5, "#ffffff") + "");
}

// A ridge that starts and ends at the same height with a flat slope, so any two pictures built
// this way join seamlessly side by side.
Pts ridge(Random& rnd, double w, double base, double amp, int bumps) {
  // The ridge is a sum of four waves of the form a * sin²(pi * k * t). Since k is a whole number,
  // each wave and its slope are zero at t = 0 and t = 1, which gives the flat equal ends. A
  // fractional k would break the seam.
  double a[4], k[4];
  for (int i = 0; i < 4; ++i) {
    // The later waves are lower and have more bumps: with bumps = 3 the first has 1 to 3 and the
    // fourth 4 to 6. Their heights can add up to amp * (1 + 1/2 + 1/3 + 1/4), so an amp of 100 may
    // rise almost 208 above the base.
    a[i] = amp * rnd.range(0.2, 1.0) / (i + 1);
    k[i] = 1 + rnd.pick(bumps) + i;
  }
  Pts p;
  for (int i = 0; i <= 64; ++i) {
    const double x = w * i / 64, t = x / w;
    double y = base;
    // Smaller y is higher in SVG, so the waves are subtracted and the ridge never dips below base.
    for (int j = 0; j < 4; ++j) y -= a[j] * std::pow(std::sin(M_PI * k[j] * t), 2);
    p.emplace_back(x, y);
  }
  return p;
}

// Fills from a ridge down to the bottom. The ridge is carried on flat past both edges so that the
// outline never draws a side: the layer tiles without a seam.
std::string fill_below(const Pts& top, double h, const std::string& fill, double sw) {
  Pts p = top;
  p.insert(p.begin(), {top.front().first - 40, top.front().second});
  p.push_back({top.back().first + 40, top.back().second});
  std::string d = smooth_open(p);
  // The sides run down 40 pixels outside the picture and the bottom lies 40 below it, so only the
  // crest shows an outline. With "none" as the fill this draws the crest line alone, which the
  // layers use to restore it after painting over it.
  d += f("L%.1f %.1f L%.1f %.1f Z", p.back().first, h + 40, p.front().first, h + 40);
  return path(d, fill, sw);
}

// Finds the first point at or past x and interpolates from the one before it: between 0, 100 and
// 10, 120 an x of 4 gives 108. The points must be in rising order of x. Past the right end the
// last height is returned; before the first point the first segment is extended, so callers clamp
// x where it may fall outside.
double height_at(const Pts& p, double x) {
  for (size_t i = 1; i < p.size(); ++i)
    if (p[i].first >= x) {
      const double t = (x - p[i - 1].first) / (p[i].first - p[i - 1].first);
      return p[i - 1].second + (p[i].second - p[i - 1].second) * t;
    }
  return p.back().second;
}

// The origin is the foot of the plant and the drawing goes up into negative y, so x and y say
// where it stands. A round tree reaches 130 units up and a pine 150 before scaling. Any type other
// than 0 or 1 is a bush.
std::string tree(double x, double y, double s, const Season& se, int type) {
  std::string t;
  if (type == 0) {  // round tree
    t = rect(-8, -60, 16, 62, 5, se.trunk, 4) + circle(0, -86, 44, se.leaf, 5) + circle(-16, -100, 14, "#ffffff33");
  } else if (type == 1) {  // pine
    t = rect(-7, -30, 14, 32, 4, se.trunk, 4) +
        path("M0 -150 L34 -84 L18 -84 L44 -30 L-44 -30 L-18 -84 L-34 -84 Z", se.leaf2, 5);
  } else {  // bush
    t = path("M-50 0 Q-56 -34 -22 -36 Q-10 -62 16 -44 Q48 -48 48 0 Z", se.leaf, 5);
  }
  return group(f("translate(%.1f %.1f) scale(%.3f)", x, y, s), t);
}

std::string sky(Ctx& c) {
  const std::string sname = c.s("season");
  const Season se = season(sname);
  // The painting order is the depth order: the gradient, then the sun, the clouds that may drift
  // across it, and the snowflakes in front.
  std::string s = gradient("sky", se.sky_top, se.sky_bottom) + f("<rect width='%.0f' height='%.0f' fill='url(#sky)'/>", c.w, c.h);
  if (sname == "summer") s += circle(c.w * 0.8, c.h * 0.2, 80, "#ffd23f", 6) + circle(c.w * 0.8, c.h * 0.2, 110, "#ffd23f33");
  if (sname == "autumn") s += circle(c.w * 0.25, c.h * 0.3, 90, "#ffe08a", 0);
  for (int i = 0; i < 7; ++i) s += cloud(c.rnd.range(0, c.w), c.rnd.range(c.h * 0.08, c.h * 0.5), c.rnd.range(0.8, 1.6));
  if (sname == "winter")
    for (int i = 0; i < 80; ++i) s += circle(c.rnd.range(0, c.w), c.rnd.range(0, c.h), c.rnd.range(2, 5), "#ffffffcc");
  return s;
}

// Draws an element at x and again one picture width to each side, so what hangs over an edge
// comes back in at the other and the layer tiles without a cut.
std::string tiled(double w, double x, const std::function<std::string(double)>& at) {
  // The callback runs three times, so it must not draw random numbers itself: the three copies
  // would differ and the edges would no longer match. Callers fix the size and type first and vary
  // only px. With w = 1000 and x = 980 the copies stand at 980, -20 and 1980.
  return at(x) + at(x - w) + at(x + w);
}

// The top edge of a ridge drawn again, lighter and inset, as the sunlit rim of the hills.
std::string rim(const Pts& top, const std::string& colour, double width) {
  // The offset is a little more than half of the stroke. A rim of width 10 is lowered by 6 and
  // reaches up by 5, so it stays just under the crest line.
  return path(smooth_open(shift(top, 0, width * 0.6)), "none", width, colour);
}

// Snow in the near layers: drifts in blue shade below the crest, snow caps on the bushes, twigs
// and sparkles, so the white reads as deep, lit snow.
std::string snow_shading(Ctx& c, const Pts& top, double h) {
  const double w = c.w;
  // Each band starts lower and is darker than the one before, and covers its lower part. The snow
  // thus deepens in steps at 46, 120 and 230 pixels below the crest.
  std::string s = fill_below(shift(top, 0, 46), h, "#e4eef9", 0) + fill_below(shift(top, 0, 120), h, "#d6e5f4", 0) +
                  fill_below(shift(top, 0, 230), h, "#c9dcef", 0);
  for (int i = 0; i < 7; ++i) {
    // The height is taken at x and not at px, so the three copies of a drift lie at the same level
    // on both sides of the seam.
    const double x = c.rnd.range(40, w - 40), y = height_at(top, x) + c.rnd.range(60, 200), r = c.rnd.range(40, 90);
    s += tiled(w, x, [&](double px) { return ellipse(px, y, r, r * 0.28, "#ffffff") + ellipse(px, y + r * 0.22, r * 0.9, r * 0.12, "#bcd3ea"); });
  }
  for (int i = 0; i < 5; ++i) {
    // The twigs are not tiled. They reach only some 15 pixels sideways, so the margin of 40 keeps
    // them whole inside the picture.
    const double x = c.rnd.range(40, w - 40), y = height_at(top, x) + c.rnd.range(20, 60);
    s += path(f("M%.1f %.1f l-4 -26 m2 12 l-10 -8 m12 2 l8 -10", x, y), "none", 3.5, "#7a4a22");
  }
  for (int i = 0; i < 26; ++i) {
    const double x = c.rnd.range(20, w - 20), y = height_at(top, x) + c.rnd.range(30, 300), r = c.rnd.range(3, 6);
    // Two thin diamonds, one upright and one lying, cross to make a four-pointed sparkle. Its arms
    // are 2 * r long, at most 12 pixels, which fits in the margin of 20.
    s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", x, y - r * 2, x + r * 0.5, y, x, y + r * 2, x - r * 0.5, y), "#ffffff") +
         path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", x - r * 2, y, x, y + r * 0.5, x + r * 2, y, x, y - r * 0.5), "#ffffff");
  }
  return s;
}

// Draws one parallax layer. "background" and "foreground" are matched by name and any other name
// gives the nearest hills. Each branch paints from back to front and redraws the crest line last,
// because the shading and the rim are laid over it.
std::string layer_art(Ctx& c, const std::string& sname, const std::string& layer, int set) {
  const Season se = season(sname);
  std::string s;
  const double w = c.w, h = c.h;
  if (layer == "background") {
    // The front ridge takes its random numbers first although it is painted second. Swapping these
    // two lines would change the pictures made from the same seed.
    Pts top = ridge(c.rnd, w, h - 300, 170 + 25 * set, 2);
    Pts back = ridge(c.rnd, w, h - 280, 150, 3);
    s += fill_below(back, h, se.far_dark, 4);
    s += fill_below(top, h, se.far, 5);
    if (sname == "winter" || set % 2 == 0) {  // snow or light caps on the high parts
      // The clip path needs an id for the group to refer to, and its number comes from the
      // picture's random source. It costs one draw, which matters to anything random added after
      // it.
      const std::string id = f("ridge%d", int(c.rnd.next() * 1e6));
      // The clip shape is the hill and the cap is everything above a wavy line near h - 420, so
      // only the parts of the hill above that line turn white. A peak at h - 480 gets roughly 60
      // pixels of snow, and a slope at h - 350 gets none.
      std::string d = smooth_open(top) + f("L%.1f %.1f L0 %.1f Z", w, h + 40, h + 40);
      std::string cap = "M0 0 ";
      for (int i = 0; i <= 64; ++i) cap += f("L%.1f %.1f ", w * i / 64, h - 420 + 10 * std::sin(i * 1.3) + 6 * std::sin(i * 0.37));
      cap += f("L%.1f 0 Z", w);
      s += "<defs><clipPath id='" + id + "'><path d='" + d + "'/></clipPath></defs><g clip-path='url(#" + id + ")'>" +
           path(cap, sname == "winter" ? "#ffffff" : "#ffffff55") + "</g>";
    }
    s += rim(top, "#ffffff44", 10) + fill_below(top, h, "none", 5);
  } else if (layer == "foreground") {
    Pts top = ridge(c.rnd, w, h - 220, 140, 4);
    s += fill_below(top, h, se.mid, 5);
    const int trees = 5 + set;
    for (int i = 0; i < trees; ++i) {
      // The width is split into equal slots with one tree in each, kept away from the slot's
      // edges. The trees are spread out while still looking scattered: with 5 trees on 1000 pixels
      // the second stands between 220 and 380.
      const double x = w * (i + c.rnd.range(0.1, 0.9)) / trees, sc = c.rnd.range(0.6, 0.9);
      const int type = c.rnd.pick(2);
      // The copies outside the picture are clamped to the height at the edge. Both ends of the
      // ridge have the same height and are flat, so a tree that hangs over one edge meets its
      // other half at almost the same level.
      s += tiled(w, x, [&](double px) { return tree(px, height_at(top, std::clamp(px, 0.0, w)) + 8, sc, se, type); });
    }
    // The feet stand 8 pixels below the crest, and filling the hill a second time buries them.
    s += fill_below(top, h, se.mid, 5) + rim(top, "#ffffff55", 9) + fill_below(top, h, "none", 5);
  } else {
    Pts top = ridge(c.rnd, w, h - 170, 100, 3);
    // the bushes stand behind the crest, so the hill hides their feet on any slope
    for (int i = 0; i < 6; ++i) {
      const double x = w * (i + c.rnd.range(0.1, 0.9)) / 6, sc = c.rnd.range(0.7, 1.0);
      s += tiled(w, x, [&](double px) {
        const double y = height_at(top, std::clamp(px, 0.0, w)) + 14;
        // Type 2 is the bush. Its snow cap uses the same translation and scale, so it stays on top
        // of the bush at any size and in all three copies.
        std::string b = tree(px, y, sc, se, 2);
        if (sname == "winter")
          b += group(f("translate(%.1f %.1f) scale(%.3f)", px, y, sc), path("M-46 -22 Q-40 -40 -20 -36 Q-8 -60 16 -44 Q44 -48 44 -24 Q20 -30 0 -26 Q-24 -32 -46 -22 Z", W, 4));
        return b;
      });
    }
    s += fill_below(top, h, se.near, 5);
    // The shading goes on after the hill's fill, which would hide it, and before the rim and the
    // crest line, which have to stay visible on top.
    if (sname == "winter") s += snow_shading(c, top, h);
    s += rim(top, "#ffffff66", 10) + fill_below(top, h, "none", 5);
    for (int i = 0; i < 22; ++i) {
      // The small details keep 30 pixels from the sides and so need no tiling. They start 24
      // pixels below the crest, clear of the rim.
      const double x = c.rnd.range(30, w - 30), y = height_at(top, x) + c.rnd.range(24, 110);
      if (sname == "summer") s += circle(x, y, 6, i % 2 ? "#ffd23f" : "#ff7eb9", 2.5) + circle(x, y, 2, "#ffffff");
      if (sname == "winter") s += ellipse(x, y, 9, 4, "#c5dcef");
      if (sname == "autumn") s += path(f("M%.1f %.1f q7 6 0 12 q-7 -6 0 -12 Z", x, y), i % 2 ? "#ff595e" : "#ff9f1c", 2);
    }
  }
  return s;
}

std::string layer(Ctx& c) {
  // Without a "set" the layer is drawn as set 1. The number raises the background ridge, adds
  // trees to the foreground and gives even sets light caps outside winter.
  return layer_art(c, c.s("season"), c.s("layer"), int(c.n("set", 1)));
}

// The first summer map's middle row alternates rising and falling hills.
std::string hill(Ctx& c) {
  const Season se = season("summer");
  const bool rise = c.s("dir") == "rise";
  // These two heights must be the same for rising and falling pictures, since the end of one meets
  // the start of the next. Any "dir" other than "rise" gives a falling hill.
  const double w = c.w, h = c.h, low = h - 160, high = h - 380;
  Pts top;
  for (int i = 0; i <= 32; ++i) {
    // The smoothstep curve is flat at both ends, so neighbouring hills join without a kink. At t =
    // 0.25 it gives 0.0625 * 2.5 = 0.156, so a rising hill of 220 pixels has climbed about 34.
    const double t = double(i) / 32, e = t * t * (3 - 2 * t);
    top.emplace_back(w * t, rise ? low + (high - low) * e : high + (low - high) * e);
  }
  std::string s = fill_below(top, h, se.near, 5);
  for (int i = 0; i < 4; ++i) {
    const double x = w * (0.15 + 0.23 * i) + c.rnd.range(-20, 20);
    // The trees come after the hill and stand in front of it. A positive "variant" makes them all
    // pines, and then no random number is drawn for the type.
    s += tree(x, height_at(top, x) + 8, c.rnd.range(0.7, 1.0), se, c.n("variant") > 0 ? 1 : c.rnd.pick(3));
  }
  for (int i = 0; i < 12; ++i) {
    const double x = c.rnd.range(30, w - 30);
    s += circle(x, height_at(top, x) + c.rnd.range(25, 80), 6, i % 2 ? "#ffd23f" : "#ffffff", 2.5);
  }
  return s;
}

// An autumn tree: a forked trunk, a crown of clumps in orange, red and gold with lit tops, and a
// few leaves on their way down.
std::string autumn_tree(Ctx& c) {
  const double w = c.w, h = c.h, cx = w / 2;
  std::string s = path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z", cx - 16, h - 4, cx - 8, h * 0.7, cx - 6, h * 0.5, cx + 6, h * 0.5,
                         cx + 8, h * 0.7, cx + 16, h - 4),
                       "#7a4a22", 4);
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f M%.1f %.1f Q%.1f %.1f %.1f %.1f", cx - 2, h * 0.62, cx - 30, h * 0.52, cx - 50, h * 0.44, cx + 2, h * 0.58, cx + 26,
              h * 0.5, cx + 48, h * 0.4),
            "none", 8, "#7a4a22");
  static const char* leaves[] = {"#ff8a1c", "#e8641a", "#ffb020", "#d9480f", "#ff9f1c"};
  // Each clump holds its x offset from the middle, its y and its radius; the y is a fraction of
  // the height, the other two of the width. In a picture 200 wide the first has its centre at 100
  // - 44 = 56 and a radius of 40. Later clumps cover earlier ones, so the order shapes the crown.
  const double clumps[][3] = {{-0.22, 0.4, 0.2}, {0.22, 0.38, 0.21}, {0, 0.3, 0.26}, {-0.28, 0.24, 0.17}, {0.27, 0.22, 0.17}, {-0.08, 0.14, 0.2}, {0.12, 0.13, 0.19}};
  int i = 0;
  for (const auto& k : clumps) {
    const double x = cx + k[0] * w, y = h * k[1], r = k[2] * w;
    // There are seven clumps and five colours, so the remainder starts the colours over for the
    // last two.
    s += circle(x, y, r, leaves[i++ % 5], 4) + circle(x - r * 0.3, y - r * 0.35, r * 0.35, "#ffffff30");
  }
  for (int j = 0; j < 5; ++j) {
    const double x = c.rnd.range(w * 0.1, w * 0.9), y = c.rnd.range(h * 0.5, h * 0.9);
    s += path(f("M%.1f %.1f q7 6 0 12 q-7 -6 0 -12 Z", x, y), leaves[j % 5], 2);
  }
  return s;
}

// Picks the drawing by the item's name, after several names have been folded into a shared shape.
// Sizes are mostly fractions of the picture with the foot near its lower edge. An unknown item
// gives an empty string.
std::string decor(Ctx& c) {
  const Season se = season(c.s("season"));
  std::string it = c.s("item");
  // the tracks' names for the shapes drawn below
  if (it == "pine_snow" || it == "pine_small") it = "tree_pine";
  // The name stops mattering here: the snow on pines and fences and the white berries on bushes
  // come from the season alone. "tree_snow" is not folded, because its snow cap depends on the
  // item's name.
  if (it == "snow_bush") it = "bush";
  if (it == "ice_rock") it = "ice";
  if (it == "fence_snow") it = "fence";
  if (it == "present") it = "gift";
  if (it == "mushrooms") it = "mushroom";
  const double w = c.w, h = c.h, sw = 4;
  if (it == "tree_orange") return autumn_tree(c);
  if (it == "tree_round" || it == "tree_snow") {
    // The trunk goes up to 0.55 of the height and is painted first, so the crown hides its upper
    // end.
    std::string s = rect(w / 2 - 12, h * 0.55, 24, h * 0.45 - 4, 6, se.trunk, sw);
    s += circle(w / 2, h * 0.36, w * 0.42, se.leaf, sw) + circle(w * 0.34, h * 0.46, w * 0.2, se.leaf2, sw) +
         circle(w * 0.66, h * 0.44, w * 0.2, se.leaf2, sw);
    if (it == "tree_snow") s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", w * 0.2, h * 0.3, w / 2, h * 0.0, w * 0.8, h * 0.3, w / 2, h * 0.2, w * 0.2, h * 0.3), W, 3);
    if (c.s("season") == "summer") for (int i = 0; i < 5; ++i) s += circle(c.rnd.range(w * 0.25, w * 0.75), c.rnd.range(h * 0.2, h * 0.5), 7, "#ff595e", 2.5);
    return s;
  }
  if (it == "tree_tall")
    return rect(w / 2 - 10, h * 0.7, 20, h * 0.3, 5, se.trunk, sw) + ellipse(w / 2, h * 0.38, w * 0.4, h * 0.36, se.leaf, sw) +
           path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", w / 2, h * 0.1, w * 0.4, h * 0.4, w / 2, h * 0.66), "none", 4, se.leaf2);
  if (it == "leaf_pile") {
    std::string s = path(f("M4 %.1f Q%.1f 0 %.1f %.1f Z", h - 2, w / 2, w - 4, h - 2), "#e06a1a", sw);
    for (int i = 0; i < 9; ++i) s += path(f("M%.1f %.1f q8 6 0 12 q-8 -6 0 -12 Z", c.rnd.range(w * 0.2, w * 0.8), c.rnd.range(h * 0.3, h * 0.7)), i % 3 ? "#ff9f1c" : "#ffd23f", 2);
    return s;
  }
  if (it == "tree_pine") {
    std::string s = rect(w / 2 - 10, h * 0.8, 20, h * 0.2 - 4, 5, se.trunk, sw);
    s += polygon({{w / 2, 6}, {w * 0.82, h * 0.42}, {w * 0.66, h * 0.42}, {w - 6, h * 0.82}, {6, h * 0.82}, {w * 0.34, h * 0.42}, {w * 0.18, h * 0.42}},
                 se.leaf2, sw);
    if (c.s("season") == "winter") s += path(f("M%.1f 8 L%.1f %.1f Q%.1f %.1f %.1f %.1f Z", w / 2, w * 0.68, h * 0.28, w / 2, h * 0.34, w * 0.32, h * 0.28), W, 3);
    return s;
  }
  if (it == "tree_bare") {
    std::string s = path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", w * 0.44, h - 4, w * 0.47, h * 0.4, w * 0.53, h * 0.4, w * 0.56, h - 4), se.trunk, sw);
    s += path(f("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f", w / 2, h * 0.5, w * 0.18, h * 0.22, w / 2, h * 0.45, w * 0.82, h * 0.18,
                w / 2, h * 0.4, w / 2, h * 0.06),
              "none", 10, se.trunk);
    for (int i = 0; i < 6; ++i) s += path(f("M%.1f %.1f q9 8 0 16 q-9 -8 0 -16 Z", c.rnd.range(w * 0.15, w * 0.85), c.rnd.range(h * 0.05, h * 0.35)), i % 2 ? "#ff9f1c" : "#ff595e", 2.5);
    return s;
  }
  if (it == "bush") return path(f("M8 %.1f Q0 %.1f %.1f %.1f Q%.1f 6 %.1f %.1f Q%.1f %.1f %.1f %.1f Z", h - 6, h * 0.4, w * 0.3, h * 0.32, w / 2, w * 0.66, h * 0.3, w, h * 0.36, w - 8, h - 6), se.leaf, sw) +
                          circle(w * 0.35, h * 0.45, 6, c.s("season") == "winter" ? W : "#ffd23f", 2) + circle(w * 0.62, h * 0.5, 6, c.s("season") == "winter" ? W : "#ff595e", 2);
  if (it == "flowers") {
    std::string s = path(f("M4 %.1f Q%.1f %.1f %.1f %.1f Z", h - 4, w / 2, h * 0.4, w - 4, h - 4), se.leaf, 3);
    for (int i = 0; i < 6; ++i) {
      // The six stems are spaced evenly from 14 to w - 14: at a width of 128 they are 20 apart.
      // Odd ones start 10 lower so that the heads do not form a straight row.
      const double x = 14 + i * (w - 28) / 5, y = h * 0.4 + (i % 2) * 10;
      s += line(x, y, x, h - 6, 3, "#3fae55") + circle(x, y, 9, i % 3 == 0 ? "#ff7eb9" : i % 3 == 1 ? "#ffd23f" : "#a66cff", 2.5) + circle(x, y, 3, W);
    }
    return s;
  }
  if (it == "sunflower") return line(w / 2, h * 0.3, w / 2, h - 4, 6, "#3fae55") + ellipse(w * 0.36, h * 0.62, 14, 7, "#5bd16a", 2.5) +
                                circle(w / 2, h * 0.24, w * 0.42, "#ffd23f", sw) + circle(w / 2, h * 0.24, w * 0.2, "#8a5530", 3);
  if (it == "fence") {
    std::string s = rect(4, h * 0.35, w - 8, 12, 4, c.s("season") == "winter" ? "#d99c5c" : "#e8b27a", 3) + rect(4, h * 0.65, w - 8, 12, 4, "#e8b27a", 3);
    for (double x = 10; x < w - 20; x += 38) s += path(f("M%.1f %.1f L%.1f 8 L%.1f %.1f L%.1f %.1f Z", x, h - 4, x + 10, x + 20, h * 0.2, x + 20, h - 4), "#f2c894", 3);
    // The loop repeats the start, step and limit of the picket loop above, so there is one snow
    // cap for each picket, centred on its tip at x + 10. Change both loops together.
    if (c.s("season") == "winter") for (double x = 10; x < w - 20; x += 38) s += ellipse(x + 10, 10, 12, 6, W, 2);
    return s;
  }
  if (it == "sign_arrow") return rect(w / 2 - 7, h * 0.4, 14, h * 0.6 - 4, 4, "#b0703c", 3) +
                                 path(f("M8 %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L8 %.1f Z", h * 0.12, w * 0.7, h * 0.12, w - 6, h * 0.28, w * 0.7, h * 0.44, 8.0, h * 0.44, h * 0.44),
                                      "#ffd23f", sw) + icon("arrow_right", w * 0.46, h * 0.28, h * 0.26);
  if (it == "rock" || it == "ice") return path(smooth_closed({{6, h - 6}, {w * 0.2, h * 0.3}, {w * 0.5, h * 0.12}, {w * 0.8, h * 0.3}, {w - 6, h - 6}}), it == "ice" ? "#cfeaff" : "#a9b2be", sw) +
                                          ellipse(w * 0.4, h * 0.4, 12, 6, "#ffffff88");
  // Wide pictures get a pair of mushrooms and those of 100 pixels or less a single one. This test
  // has to stay ahead of the plain one below, which would otherwise catch both.
  if (it == "mushroom" && w > 100)
    return rect(w * 0.2, h * 0.5, w * 0.14, h * 0.5, 6, "#fff3d6", 3) + path(f("M4 %.1f Q%.1f 0 %.1f %.1f Z", h * 0.56, w * 0.27, w * 0.5, h * 0.56), "#ff595e", 3.5) +
           rect(w * 0.62, h * 0.62, w * 0.12, h * 0.38, 5, "#fff3d6", 3) + path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z", w * 0.48, h * 0.66, w * 0.68, h * 0.2, w * 0.9, h * 0.66), "#ff595e", 3.5) +
           circle(w * 0.2, h * 0.36, 5, W) + circle(w * 0.7, h * 0.5, 4, W);
  if (it == "mushroom") return rect(w * 0.38, h * 0.45, w * 0.24, h * 0.5, 8, "#fff3d6", 3) + path(f("M6 %.1f Q%.1f -8 %.1f %.1f Z", h * 0.52, w / 2, w - 6, h * 0.52), "#ff595e", sw) +
                               circle(w * 0.35, h * 0.3, 6, W) + circle(w * 0.62, h * 0.24, 7, W);
  if (it == "snowman") return circle(w / 2, h * 0.7, w * 0.4, W, sw) + circle(w / 2, h * 0.34, w * 0.28, W, sw) + rect(w * 0.3, 4, w * 0.4, h * 0.14, 4, kInk) +
                              circle(w * 0.42, h * 0.3, 4, kInk) + circle(w * 0.58, h * 0.3, 4, kInk) + path(f("M%.1f %.1f l16 5 l-16 5 Z", w / 2, h * 0.35), "#ff9f1c", 2) +
                              rect(w * 0.25, h * 0.45, w * 0.5, 10, 5, "#ff595e", 3);
  if (it == "gift") return box_picture("gift", w, h);
  if (it == "pumpkin") return ellipse(w / 2, h * 0.6, w * 0.45, h * 0.36, "#ff9f1c", sw) + ellipse(w / 2, h * 0.6, w * 0.16, h * 0.36, "none", 3, "#e06a1a") +
                              rect(w / 2 - 5, h * 0.1, 10, h * 0.18, 3, "#3fae55", 3);
  if (it == "haystack") return path(f("M6 %.1f Q%.1f -10 %.1f %.1f Z", h - 4, w / 2, w - 6, h - 4), "#f5cf5a", sw) +
                               path(f("M%.1f %.1f L%.1f %.1f M%.1f %.1f L%.1f %.1f", w * 0.3, h * 0.5, w * 0.36, h * 0.8, w * 0.62, h * 0.4, w * 0.58, h * 0.7), "none", 3, "#c99a2a");
  return "";
}

// Warm wooden boards with staggered joints, a skirting board and a round play rug.
std::string garage_floor(Ctx& c, double floor_y) {
  const double w = c.w, h = c.h, board = 44;
  std::string s = rect(0, floor_y, w, h - floor_y, 0, "#e0a965");
  int row = 0;
  // The boards start below the skirting of 18 pixels. The last one may run past the lower edge of
  // the picture, where it is simply cut off.
  for (double y = floor_y + 18; y < h; y += board, ++row) {
    s += rect(0, y, w, board, 0, row % 2 ? "#d89c58" : "#e6b16f") + line(0, y, w, y, 3, "#a8703a");
    // Joints are 390 apart and shift by 130 from row to row, so the pattern repeats after three
    // rows. The first joints are at -60, 70 and 200, and starting left of the picture leaves no
    // wide gap at the edge.
    for (double x = (row % 3) * 130 - 60; x < w; x += 390) s += line(x, y, x, y + board, 3, "#a8703a") + circle(x + 16, y + board / 2, 2.5, "#a8703a");
  }
  s += rect(0, floor_y, w, 18, 0, "#ffffff") + line(0, floor_y + 18, w, floor_y + 18, 4, "#c9d3e0") + line(0, floor_y, w, floor_y, 8);
  const double rx = w * 0.5, ry = floor_y + (h - floor_y) * 0.62;
  s += ellipse(rx, ry, w * 0.3, (h - floor_y) * 0.26, "#3fa7ff", 5) + ellipse(rx, ry, w * 0.25, (h - floor_y) * 0.19, "#8fd3ff") +
       ellipse(rx, ry, w * 0.18, (h - floor_y) * 0.12, "none", 6, "#ffffff");
  return s;
}

// Draws a full screen background. The seasons and the menu share the hill landscape, the garage
// and the claw machine have their own rooms, and any other name ends up with the calm pattern at
// the bottom.
std::string scene(Ctx& c) {
  const std::string sc = c.s("scene");
  const double w = c.w, h = c.h;
  std::string s;
  if (sc == "summer" || sc == "winter" || sc == "autumn" || sc == "menu") {
    // The menu is the summer landscape with a road added. The colours and the sun therefore follow
    // sn, while the road tests sc.
    const std::string sn = sc == "menu" ? "summer" : sc;
    const Season se = season(sn);
    s += gradient("g", se.sky_top, se.sky_bottom) + f("<rect width='%.0f' height='%.0f' fill='url(#g)'/>", w, h);
    if (sn == "summer") s += circle(w * 0.82, h * 0.2, 70, "#ffd23f", 6);
    for (int i = 0; i < 6; ++i) s += cloud(c.rnd.range(0, w), c.rnd.range(h * 0.08, h * 0.35), c.rnd.range(0.8, 1.4));
    // The bases get lower and the waves smaller towards the viewer. The trees are painted between
    // the middle and the near hills, so the near hills can cover their feet.
    Pts far = ridge(c.rnd, w, h * 0.72, 200, 3), mid = ridge(c.rnd, w, h * 0.84, 120, 4), nearr = ridge(c.rnd, w, h * 0.96, 80, 3);
    s += fill_below(far, h, se.far, 5) + fill_below(mid, h, se.mid, 5);
    for (int i = 0; i < 9; ++i) {
      const double x = c.rnd.range(40, w - 40);
      s += tree(x, height_at(mid, x) + 8, c.rnd.range(0.7, 1.0), se, c.rnd.pick(2));
    }
    s += fill_below(nearr, h, se.near, 5);
    if (sn == "winter") for (int i = 0; i < 90; ++i) s += circle(c.rnd.range(0, w), c.rnd.range(0, h * 0.8), c.rnd.range(2, 5), "#ffffffcc");
    if (sn == "autumn") for (int i = 0; i < 30; ++i) s += path(f("M%.1f %.1f q8 7 0 14 q-8 -7 0 -14 Z", c.rnd.range(0, w), c.rnd.range(0, h * 0.85)), i % 2 ? "#ff9f1c" : "#ff595e", 2);
    if (sc == "menu") {  // a winding road and a big friendly sun
      s += path(f("M0 %.1f Q%.1f %.1f %.1f %.1f T%.1f %.1f", h * 0.9, w * 0.25, h * 0.78, w * 0.5, h * 0.88, w, h * 0.82), "none", 46, "#8d96a3");
      // The line in the middle of the road must follow exactly the same curve as the grey stroke
      // above, only narrower. A change to one path has to be made in the other.
      s += path(f("M0 %.1f Q%.1f %.1f %.1f %.1f T%.1f %.1f", h * 0.9, w * 0.25, h * 0.78, w * 0.5, h * 0.88, w, h * 0.82), "none", 5, W);
    }
    return s;
  }
  if (sc == "garage") {  // a bright toy garage: a window on the sky, bunting, a chequered floor
    const double floor_y = h * 0.72;
    s += rect(0, 0, w, floor_y, 0, "#ffe6b3");
    // Bricks are 112 wide in steps of 120, and every second row moves by 60: the row at y = 30
    // starts at x = -60 and the one at 90 starts at 0. The last row may hang below floor_y, and
    // the floor painted later covers it.
    for (double y = 30; y < floor_y; y += 60)
      for (double x = (int(y / 60) % 2) * 60 - 60; x < w; x += 120) s += rect(x + 4, y, 112, 52, 10, "#ffd98f");
    s += rect(w * 0.3, h * 0.14, w * 0.4, h * 0.34, 24, "#8fd3ff", 8);
    s += cloud(w * 0.42, h * 0.3, 0.9) + cloud(w * 0.6, h * 0.24, 0.7) + circle(w * 0.64, h * 0.36, 28, "#ffd23f", 4);
    // The bars cross in the middle of the window: 0.31 lies halfway between 0.14 and 0.48 of the
    // height, and 0.5 between 0.3 and 0.7 of the width.
    s += line(w * 0.5, h * 0.14, w * 0.5, h * 0.48, 8) + line(w * 0.3, h * 0.31, w * 0.7, h * 0.31, 8);
    static const char* flags[] = {"#ff595e", "#ffd23f", "#5bd16a", "#3fa7ff", "#a66cff", "#ff9f1c"};
    s += path(f("M0 20 Q%.1f 90 %.1f 20", w / 2, w), "none", 4);
    for (int i = 0; i < 18; ++i) {
      // This is the curve of the string, worked out for each flag. The string's height is 20 + 140
      // * t * (1 - t), which is 55 in the middle; the extra 2 is taken off again for the top of
      // the flag, so the flags hang right from the string.
      const double t = (i + 0.5) / 18, x = w * t, y = 20 + 70 * 4 * t * (1 - t) * 0.5 + 2;
      s += polygon({{x - 18, y - 2}, {x + 18, y - 2}, {x, y + 34}}, flags[i % 6], 3);
    }
    // The floor is painted after the wall and before the wheels and the red can, which stand in
    // front of the skirting.
    s += garage_floor(c, floor_y);
    s += wheel(w * 0.1, floor_y - 40, 36, "#ffd23f") + wheel(w * 0.16, floor_y - 36, 32, "#3fa7ff") + wheel(w * 0.9, floor_y - 40, 36, "#ff595e");
    s += rect(w * 0.8, floor_y - 150, 60, 110, 10, "#ff595e", 5) + rect(w * 0.8 + 10, floor_y - 170, 40, 24, 6, "#dfe4ea", 4);
    return s;
  }
  if (sc == "claw") {
    s += rect(0, 0, w, h, 0, "#3b2a6b");
    for (int i = 0; i < 40; ++i) s += star(c.rnd.range(0, w), c.rnd.range(0, h), c.rnd.range(4, 10), "#ffffff44", 0);
    // inside of the machine behind the glass (room x 160..864 drawn at the picture's centre)
    const double gx = w / 2 + (160 - 512), gy = h / 2 - 287.5;
    // The room is opaque and covers the stars that fell behind it. Its pink floor takes the last
    // 115 of the 575 pixels.
    s += rect(gx, gy, 704, 575, 0, "#7fd3ff") + rect(gx, gy + 460, 704, 115, 0, "#ffb3d9");
    for (double x = gx + 40; x < gx + 704; x += 80) s += circle(x, gy + 120, 18, "#ffffff55");
    s += rect(gx, gy + 26, 704, 14, 6, "#9aa5b1", 4);
    return s;
  }
  // soft and parental: a calm pattern
  const bool par = sc == "parental";
  s += gradient("g", par ? "#9fd4ff" : "#bfe8ff", par ? "#e9f7ff" : "#fff0c8") + f("<rect width='%.0f' height='%.0f' fill='url(#g)'/>", w, h);
  static const char* soft[] = {"#ffd23f66", "#ff7eb955", "#5bd16a55", "#a66cff44", "#ffffff88"};
  for (int i = 0; i < 30; ++i) {
    const double x = c.rnd.range(0, w), y = c.rnd.range(0, h);
    // Two shapes out of three are circles and the third is a star, which makes 20 circles and 10
    // stars. The fills are partly transparent, so overlaps blend softly.
    s += i % 3 ? circle(x, y, c.rnd.range(20, 70), soft[i % 5]) : star(x, y, c.rnd.range(16, 34), soft[(i + 2) % 5], 0);
  }
  return s;
}

// The null entry ends the list for whoever walks the pointer from world_kinds(). The unnamed
// namespace keeps this table apart from the one of the same name among the interface pictures.
const Kind kinds[] = {{"sky", sky}, {"layer", layer}, {"hill", hill}, {"decor", decor}, {"scene", scene}, {nullptr, nullptr}};

}  // namespace

const Kind* world_kinds() { return kinds; }

}  // namespace art
