// Interface pictures: buttons, icons, panels, tiles, bars and counters.
#include <cmath>
#include <tuple>

#include "tools/artgen/CarParts.h"
#include "tools/artgen/Draw.h"

namespace art {
namespace {


// Icons are drawn in a 100 x 100 box centred on 50, 50 and scaled into place.
std::string icon_body(const std::string& n) {
  // The parts of an icon are joined in painting order, so later pieces cover earlier ones. The
  // outline is in box units and shrinks with the icon: at a size of 50 pixels these 7 units come
  // out 3.5 pixels wide.
  const double o = 7;  // outline in box units
  if (n == "play") return path("M36 24 L78 50 L36 76 Z", W, o);
  if (n == "pause") return rect(28, 24, 16, 52, 5, W, o) + rect(56, 24, 16, 52, 5, W, o);
  if (n == "back" || n == "arrow_left")
    return path("M20 50 L50 20 L50 38 L80 38 L80 62 L50 62 L50 80 Z", W, o);
  if (n == "arrow_right") return path("M80 50 L50 20 L50 38 L20 38 L20 62 L50 62 L50 80 Z", W, o);
  if (n == "arrow_down") return path("M50 82 L20 52 L38 52 L38 20 L62 20 L62 52 L80 52 Z", W, o);
  if (n == "jump")
    return path("M50 14 L82 50 L62 50 L62 72 L38 72 L38 50 L18 50 Z", W, o) + rect(34, 78, 32, 10, 5, W, o);
  if (n == "home")
    return path("M50 16 L86 48 L74 48 L74 82 L58 82 L58 62 L42 62 L42 82 L26 82 L26 48 L14 48 Z", W, o);
  if (n == "close") return path("M28 20 L50 42 L72 20 L80 28 L58 50 L80 72 L72 80 L50 58 L28 80 L20 72 L42 50 L20 28 Z", W, o);
  if (n == "replay")
    return path("M50 22 A28 28 0 1 1 23 56 L36 54 A15 15 0 1 0 50 36 L50 48 L30 30 L50 12 Z", W, o);
  if (n == "sound_on" || n == "sound_off") {
    // The speaker is shared by both states, and the waves or the red cross are added after it. Any
    // name other than "sound_on" that gets in here is drawn with the cross, so a third name in the
    // condition above needs its own branch.
    std::string s = path("M18 40 L34 40 L54 22 L54 78 L34 60 L18 60 Z", W, o);
    if (n == "sound_on")
      s += path("M64 36 Q74 50 64 64", "none", 7, W) + path("M72 28 Q88 50 72 72", "none", 7, W);
    else
      s += path("M62 38 L84 62 M84 38 L62 62", "none", 9, "#ff595e");
    return s;
  }
  if (n == "music_on" || n == "music_off") {
    std::string s = path("M38 70 L38 24 L78 16 L78 62", "none", 8, W) + ellipse(30, 72, 11, 9, W, o) +
                    ellipse(70, 64, 11, 9, W, o);
    if (n == "music_off") s += line(18, 18, 84, 84, 9, "#ff595e");
    return s;
  }
  if (n == "horn")
    return path("M16 40 L36 40 L76 18 L76 82 L36 60 L16 60 Z", W, o) + circle(84, 50, 7, W, 5);
  if (n == "claw")
    return rect(44, 8, 12, 26, 4, W, o) + circle(50, 40, 12, W, o) +
           path("M40 46 Q22 62 34 86 L42 80 Q34 64 48 52 Z", W, o) +
           path("M60 46 Q78 62 66 86 L58 80 Q66 64 52 52 Z", W, o);
  if (n == "parent")
    return circle(38, 30, 13, W, o) + path("M18 86 Q18 50 38 48 Q58 50 58 86 Z", W, o) + circle(70, 48, 10, W, o) +
           path("M56 86 Q56 62 70 60 Q84 62 84 86 Z", W, o);
  if (n == "maps")
    return path("M14 24 L38 16 L62 24 L86 16 L86 76 L62 84 L38 76 L14 84 Z", W, o) +
           line(38, 18, 38, 74, 5, "#9aa5b1") + line(62, 26, 62, 82, 5, "#9aa5b1") +
           circle(50, 48, 8, "#ff595e", 4);
  // The shackle is drawn twice along the same path: 12 units of ink, then 6 units of grey, which
  // leaves an outline of 3 units on both sides. The body comes afterwards and hides the open ends
  // of the shackle, which reach down to 46 while the body starts at 44.
  if (n == "lock")
    return path("M30 46 L30 32 A20 20 0 0 1 70 32 L70 46", "none", 12, kInk) +
           path("M30 46 L30 32 A20 20 0 0 1 70 32 L70 46", "none", 6, "#cfd6de") +
           rect(18, 44, 64, 48, 10, "#ffd23f", o) + circle(50, 64, 7, kInk) + rect(47, 64, 6, 14, 2, kInk);
  if (n == "badge")
    return star(50, 52, 44, "#ff595e", o) + rect(45, 30, 10, 26, 4, W) + circle(50, 66, 6, W);
  if (n == "check") return path("M14 52 L38 76 L86 26 L76 16 L38 56 L24 42 Z", "#5bd16a", o);
  if (n == "download")
    return path("M38 12 L62 12 L62 44 L78 44 L50 72 L22 44 L38 44 Z", "#3fa7ff", o) + rect(16, 78, 68, 12, 6, "#3fa7ff", o);
  // Both names give the same picture. As with the lock, the arcs and the slash are strokes, so
  // their outline is a wider ink stroke laid underneath. The slash comes last to cross over the
  // arcs.
  if (n == "no_wifi" || n == "no_wifi_big") {
    std::string s = path("M14 44 Q50 12 86 44", "none", 9, kInk) + path("M14 44 Q50 12 86 44", "none", 5, W) +
                    path("M28 58 Q50 38 72 58", "none", 9, kInk) + path("M28 58 Q50 38 72 58", "none", 5, W) +
                    circle(50, 74, 8, W, 5);
    return s + line(20, 18, 80, 86, 10, kInk) + line(20, 18, 80, 86, 6, "#ff595e");
  }
  if (n == "stars")
    return star(22, 58, 20, "#ffd23f", o / 1.5) + star(50, 44, 28, "#ffd23f", o / 1.5) + star(78, 58, 20, "#ffd23f", o / 1.5);
  if (n == "no_coin")
    return path("M18 40 Q18 86 50 88 Q82 86 82 40 Z", "#b0703c", o) + rect(22, 30, 56, 16, 8, "#8a5530", o) +
           circle(50, 64, 14, "#ffd23f", 5) + line(34, 50, 66, 80, 7, "#ff595e");
  if (n == "globe_corner" || n == "globe")
    return circle(50, 50, 34, "#5bd16a", o) + path("M50 16 Q30 50 50 84 M50 16 Q70 50 50 84 M18 50 L82 50", "none", 5, kInk);
  if (n == "crosshair") {  // drawn for 24 px: a ringed marker with a white halo and an open centre
    // The halo is 20 units wide and covers radius 20 to 40. The red ring is 10 wide and covers 25
    // to 35, so 5 units of halo remain on either side of it.
    std::string s = circle(50, 50, 30, "none", 20, W) + circle(50, 50, 30, "none", 10, "#ff595e");
    // The first entry spells out std::tuple because a bare brace list has no type of its own; the
    // others take the type deduced from it. The arms stop at 32 and start again at 68, which keeps
    // the centre open for the dot.
    for (auto [x1, y1, x2, y2] : {std::tuple{50, 2, 50, 32}, {50, 68, 50, 98}, {2, 50, 32, 50}, {68, 50, 98, 50}})
      s += line(x1, y1, x2, y2, 18, W) + line(x1, y1, x2, y2, 9, kInk);
    return s + circle(50, 50, 9, kInk, 6, W);
  }
  // An unknown name gives an empty body, which icon() tests for before it wraps the drawing in a
  // group.
  return "";
}

// Paints a dark copy of the shape as the button's lower edge, the coloured face a little higher, a
// highlight, and then the icon. The frame only selects the icon and the colour; the geometry is
// the same for all frames.
std::string button(Ctx& c) {
  const double w = c.w, h = c.h, sw = c.stroke();
  std::string colname = c.s("color", "blue");
  std::string icn = c.s("icon");
  // The lists win over the single "icon" and "color" values. They are indexed by frame, so each
  // list that is present needs a string for every frame that gets drawn.
  if (c.art.contains("icons")) icn = c.art["icons"][c.frame].get<std::string>();
  if (c.art.contains("colors")) colname = c.art["colors"][c.frame].get<std::string>();
  const Rgb col = color(colname);
  const std::string shape = c.s("shape", "circle");
  // Half of a stroke falls outside its shape, so the margin has to leave room for it and for the
  // dark copy that sits lower.
  const double m = sw + 1;
  std::string s;
  if (shape == "circle") {
    // With a 100 pixel button and a stroke of 5, m is 6 and r is 44. The dark disc then ends at 53
    // + 44 = 97 and the face at 49 + 42 = 91, so 6 pixels of dark edge show below the face.
    const double r = std::min(w, h) / 2 - m;
    s += circle(w / 2, h / 2 + sw * 0.6, r, col.dark(), sw);
    s += circle(w / 2, h / 2 - sw * 0.2, r - sw * 0.4, col.hex(), sw);
    s += shine(w / 2 - r, h / 2 - r, 2 * r, 2 * r, 0.4);
  } else {
    // A pill takes half of the inner height as its corner radius, which makes the ends round. Any
    // other shape name gets corners of a fifth of the shorter side.
    const double rx = shape == "pill" ? (h - 2 * m) / 2 : std::min(w, h) * 0.2;
    s += rect(m, m + sw * 0.8, w - 2 * m, h - 2 * m - sw * 0.8, rx, col.dark(), sw);
    s += rect(m, m, w - 2 * m, h - 2 * m - sw * 1.2, rx, col.hex(), sw);
    s += shine(m, m, w - 2 * m, h - 2 * m, 0.35);
  }
  if (!icn.empty()) {
    // Here the two globe names part ways: this one puts the globe near the left end, sized by the
    // height alone, and leaves the rest of the width free. It returns early so that the centred
    // icon below is not drawn as well.
    if (icn == "globe_corner") return s + icon("globe", m + h * 0.32, h / 2, h * 0.46);
    s += icon(icn, w / 2, h / 2, std::min(w, h) * (shape == "circle" ? 0.56 : 0.62));
  }
  return s;
}

std::string placeholder(Ctx& c) {
  std::string s = rect(1, 1, c.w - 2, c.h - 2, 6, "#ff4fd8", 2);
  s += path(f("M%.1f %.1f L%.1f %.1f", c.w * 0.2, c.h * 0.2, c.w * 0.8, c.h * 0.8), "none", 5, W);
  s += path(f("M%.1f %.1f L%.1f %.1f", c.w * 0.8, c.h * 0.2, c.w * 0.2, c.h * 0.8), "none", 5, W);
  return s;
}

std::string icon_kind(Ctx& c) { return icon(c.s("icon"), c.w / 2, c.h / 2, std::min(c.w, c.h) * 0.96); }

// Fills the whole picture with one colour that may carry alpha as "#rrggbbaa". "#00000080" becomes
// fill #000000 with an opacity of 128 / 255, about 0.502. The colour does not pass through
// color(), so palette names are not translated.
std::string mask(Ctx& c) {
  const std::string hex = c.s("color", "#ffffff");
  const double a = hex.size() >= 9 ? std::stoi(hex.substr(7, 2), nullptr, 16) / 255.0 : 1.0;
  return f("<rect x='0' y='0' width='%.0f' height='%.0f' fill='%s' fill-opacity='%.3f'/>", c.w, c.h,
           hex.substr(0, 7).c_str(), a);
}

// A flat panel is an inset card for text on a dialog: a white face in a soft rim of its colour.
std::string flat_panel(Ctx& c, Rgb col, double sw) {
  // The white card is inset by 10 on each side, which leaves a rim of 10 pixels. The two studs sit
  // at m + 5 and w - m - 5, in the middle of that rim.
  const double m = sw, w = c.w, h = c.h;
  std::string s = rect(m, m, w - 2 * m, h - 2 * m, 24, col.light(), sw * 0.7);
  s += rect(m + 10, m + 10, w - 2 * m - 20, h - 2 * m - 20, 16, W, sw * 0.4);
  s += rect(m + 14, m + 12, w - 2 * m - 28, 8, 4, col.mix({255, 255, 255}, 0.7).hex());
  for (double x : {m + 5.0, w - m - 5.0}) s += circle(x, h / 2, 3.5, col.dark());
  return s;
}

std::string panel(Ctx& c) {
  const Rgb col = color(c.s("color", "cream"));
  // Thin strokes are raised to 4 so that the frame keeps its weight in small panels. The margin
  // equals the stroke, while only half of the stroke extends outwards.
  const double sw = std::max(4.0, c.stroke() * 0.6), m = sw, w = c.w, h = c.h;
  if (c.art.value("flat", false)) return flat_panel(c, c.s("color") == "grey" ? color("sky") : col, sw);
  // Dialog frames carry white text, so their inside is a deep shade of the frame's colour.
  const bool deep = c.s("inner") == "deep";
  // A deep inside goes 45 percent of the way to a dark blue. For "blue", 63, 167, 255 becomes 48,
  // 109, 180, because mix() cuts off fractions. Other insides go most of the way to white, with a
  // fixed warm tone for cream.
  const Rgb in = deep ? col.mix({30, 40, 90}, 0.45) : c.s("color") == "cream" ? Rgb{255, 250, 240} : col.mix({255, 255, 255}, 0.82);
  std::string s = rect(m, m + 6, w - 2 * m, h - 2 * m - 6, 34, col.dark(), sw);
  // The face ends 8 pixels above the dark copy, which shows as the lower edge. The insets below
  // are measured from this face, so their heights lose 8 more than twice the inset: 44 = 2 * 18 +
  // 8 for the inside.
  s += rect(m, m, w - 2 * m, h - 2 * m - 8, 34, col.hex(), sw);
  // a glossy band along the top of the frame, and a light bevel inside it
  s += group("", rect(m + 22, m + 5, w - 2 * m - 44, 10, 5, W), 0.45);
  s += rect(m + 12, m + 12, w - 2 * m - 24, h - 2 * m - 32, 26, "none", 3, col.light());
  s += rect(m + 18, m + 18, w - 2 * m - 36, h - 2 * m - 44, 22, in.hex(), sw * 0.6);
  // the inside is lit from above: a lighter top edge and a soft shadow under the frame
  s += rect(m + 22, m + 22, w - 2 * m - 44, 14, 10, in.mix({0, 0, 30}, 0.25).hex());
  s += rect(m + 22, h - m - 50, w - 2 * m - 44, 6, 3, in.mix({255, 255, 255}, 0.15).hex());
  // The lower stars use 19 = 11 + 8, so they lie as far from the bottom of the face as the upper
  // ones do from its top.
  for (double x : {m + 11.0, w - m - 11.0})
    for (double y : {m + 11.0, h - m - 19.0}) s += star(x, y, 6, col.light(), 1.5);
  return s;
}

// The meaning of the frame depends on the style. On a map, frame 1 is locked and frame 2 is
// current; in other styles frame 1 is current. A locked map tile turns grey and gets no landscape.
std::string tile(Ctx& c) {
  const bool map = c.s("style") == "map";
  const bool locked = map && c.frame == 1;
  const bool current = map ? c.frame == 2 : c.frame == 1;
  const double sw = c.stroke(), m = sw + 2;
  Rgb base = map ? color("sky") : color("white");
  if (locked) base = color("grey");
  std::string s = rect(m, m + 5, c.w - 2 * m, c.h - 2 * m - 5, 22, base.dark(), sw);
  s += rect(m, m, c.w - 2 * m, c.h - 2 * m - 6, 22, base.hex(), sw);
  if (map && !locked) {  // a little landscape under the number
    const double y = c.h * 0.62;
    s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f Z", m + 2, y, c.w * 0.3,
                y - 26, c.w * 0.55, y, c.w * 0.75, y + 18, c.w - m - 2, y - 8, c.w - m - 2, c.h - m - 10, m + 2,
                c.h - m - 10),
              "#5bd16a");
    // The landscape is painted over the face and can cover the inner half of its outline, so the
    // outline is drawn again without a fill.
    s += rect(m, m, c.w - 2 * m, c.h - 2 * m - 6, 22, "none", sw);
  }
  if (current) {
    // The golden frame is inset by one more stroke, so it runs inside the ink outline and does not
    // replace it.
    s += rect(m + sw, m + sw, c.w - 2 * m - 2 * sw, c.h - 2 * m - 6 - 2 * sw, 18, "none", sw * 1.3, "#ffc41e");
    s += star(c.w - m - 18, m + 18, 16, "#ffd23f", sw * 0.6);
  }
  s += shine(m, m, c.w - 2 * m, c.h * 0.6, 0.3);
  return s;
}

std::string title(Ctx& c) {
  const std::string season = c.s("season");
  const Rgb col = color(season == "summer" ? "green" : season == "winter" ? "sky" : "orange");
  const double sw = c.stroke(), w = c.w, h = c.h;
  // The ribbon tails are painted before the plate. They reach in to x = 30 while the plate starts
  // at 24, so the plate covers their inner ends and they seem to come from behind it.
  std::string s = path(f("M8 %.1f L30 %.1f L22 %.1f L30 %.1f Z", h * 0.3, h * 0.3, h * 0.62, h * 0.92), col.dark(), sw);
  s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", w - 8, h * 0.3, w - 30, h * 0.3, w - 22, h * 0.62, w - 30,
              h * 0.92),
            col.dark(), sw);
  s += rect(24, 6, w - 48, h - 18, (h - 18) / 2, col.hex(), sw);
  s += shine(24, 6, w - 48, h - 18, 0.35);
  // season emblems at the ends
  if (season == "summer") s += circle(54, h / 2 - 6, 14, "#ffd23f", sw * 0.6) + circle(w - 54, h / 2 - 6, 14, "#ffd23f", sw * 0.6);
  if (season == "winter") s += star(54, h / 2 - 6, 15, W, sw * 0.5) + star(w - 54, h / 2 - 6, 15, W, sw * 0.5);
  // Each leaf is two curves from the top point to the bottom one and back, bulging to opposite
  // sides. A season that is not one of the three names keeps the orange plate but gets no emblems.
  if (season == "autumn")
    for (double x : {54.0, w - 54})
      s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", x, h / 2 - 20, x + 18, h / 2 - 8, x, h / 2 + 10,
                  x - 18, h / 2 - 8, x, h / 2 - 20),
                "#ff595e", sw * 0.5);
  return s;
}

std::string price(Ctx& c) {
  const Rgb col = color(c.frame ? "green" : "red");
  const double sw = c.stroke() * 0.8;
  std::string s = rect(2, 2, c.w - 4, c.h - 4, (c.h - 4) / 2, col.hex(), sw);
  s += circle(c.h / 2 + 1, c.h / 2, c.h / 2 - 5, "#ffd23f", sw);
  s += circle(c.h / 2 + 1, c.h / 2, c.h / 2 - 11, "none", 2, "#e0a000");
  return s + shine(2, 2, c.w - 4, c.h - 4, 0.3);
}

std::string dot(Ctx& c) {
  // The stroke of 3 adds 1.5 to the radius, so the larger dot of a nonzero frame stays half a
  // pixel inside the picture.
  return c.frame ? circle(c.w / 2, c.h / 2, c.w / 2 - 2, "#ffd23f", 3) : circle(c.w / 2, c.h / 2, c.w / 2 - 6, "#ffffff", 3);
}

std::string counter(Ctx& c) {
  // "box" must hold a width and a height. Padding is added to both, and the dark field is then
  // aligned to the right end of the bar, inset by 3 pixels at the right, top and bottom.
  const double bw = c.art["box"][0].get<double>() + 16, bh = c.art["box"][1].get<double>() + 12;
  const double x0 = c.w - bw - 4, cy = c.h / 2, sw = std::max(2.5, c.h / 18);
  std::string s = rect(c.h * 0.4, cy - bh / 2, c.w - c.h * 0.4 - 4, bh, bh / 2, "#3b3f63", sw);
  s += rect(x0, cy - bh / 2 + 3, bw - 3, bh - 6, (bh - 6) / 2, "#2b2d42");
  const double r = c.h / 2 - 3, cx = c.w - bw / 2 - 4 - 100 * (c.h / 60.0);
  (void)cx;
  // The coin is painted after the bar to cover its left end. At a height of 60 its radius is 27
  // and its centre is at x = 30, so it spans 3 to 57 while the bar begins at 24.
  s += circle(r + 3, cy, r, "#ffd23f", sw) + circle(r + 3, cy, r * 0.62, "none", 2.5, "#e0a000");
  s += path(f("M%.1f %.1f L%.1f %.1f", r + 3, cy - r * 0.35, r + 3, cy + r * 0.35), "none", 3, "#e0a000");
  return s;
}

std::string coin(Ctx& c) {
  const double r = c.w / 2 - 3, sw = c.stroke();
  return circle(c.w / 2, c.h / 2, r, "#ffd23f", sw) + circle(c.w / 2, c.h / 2, r * 0.7, "none", sw * 0.7, "#e8a800") +
         rect(c.w / 2 - r * 0.12, c.h / 2 - r * 0.4, r * 0.24, r * 0.8, r * 0.1, "#e8a800") +
         ellipse(c.w / 2 - r * 0.35, c.h / 2 - r * 0.4, r * 0.22, r * 0.14, W, 0);
}

std::string bar(Ctx& c) {
  const std::string style = c.s("style");
  // The race bar switches with the frame, but "lang_full" is full in any frame. Whatever else
  // arrives is drawn as the empty grey bar.
  const bool full = style == "lang_full" || (style == "race" && c.frame == 1);
  const double sw = std::max(3.0, c.h / 10), h = c.h;
  std::string s = rect(sw / 2 + 1, sw / 2 + 1, c.w - sw - 2, h - sw - 2, (h - sw - 2) / 2, full ? "#5bd16a" : "#e6e9f0", sw);
  if (full) {
    s += shine(0, 2, c.w, h, 0.35);
    for (double x = 20; x < c.w - 20; x += 40)
      s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", x, h - sw, x + 14, h - sw, x + 26, sw, x + 12, sw), "#7fe08c");
    // The slanted stripes run into the outline: at a height of 40 the top outline covers 1 to 5
    // and the stripes begin at 4. Drawing the outline again on top gives it a clean inner edge.
    s += rect(sw / 2 + 1, sw / 2 + 1, c.w - sw - 2, h - sw - 2, (h - sw - 2) / 2, "none", sw);
  }
  return s;
}

std::string cursor(Ctx& c) {
  const double w = c.w, sw = c.stroke() * 1.2;
  // The point is painted first, so the round head covers its flat upper side. Both pupils sit one
  // pixel right of the centre of their eye, which makes the face look to the right.
  return path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", w / 2 - 10, c.h * 0.55, w / 2 + 10, c.h * 0.55, w / 2, c.h - 4), "#ff595e", sw) +
         circle(w / 2, c.h * 0.36, w / 2 - 4, "#ff595e", sw) + circle(w / 2 - 7, c.h * 0.33, 4, W) + circle(w / 2 + 7, c.h * 0.33, 4, W) +
         circle(w / 2 - 6, c.h * 0.34, 2, kInk) + circle(w / 2 + 8, c.h * 0.34, 2, kInk) +
         path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", w / 2 - 8, c.h * 0.44, w / 2, c.h * 0.5, w / 2 + 8, c.h * 0.44), "none", 2.5);
}

// The pointing hand, fingertip at the top-left: an index finger with a nail, three curled
// fingers, a thumb over them and a shirt cuff. Frame 1 presses (finger shortened, press rings).
std::string hand(Ctx& c) {
  const double sw = 4.5;
  const bool press = c.frame == 1;
  const std::string skin = "#ffd0a6", shade = "#f0b088";
  std::string s;
  if (press) s += circle(24, 22, 14, "none", 4, W) + circle(24, 22, 24, "none", 3, "#ffffffaa");
  // Pressing moves only the points of the fingertip, 10 units right and down towards the palm. The
  // root of the finger at 62 56 and 76 46 stays put, so the finger gets shorter and remains
  // attached.
  const double tip = press ? 10 : 0;
  s += path(f("M62 56 L%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L76 46 Z", 30 + tip, 28 + tip, 20 + tip, 18 + tip, 28 + tip, 12 + tip, 36 + tip,
              8 + tip, 42 + tip, 18 + tip),
            skin, sw);
  s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", 26 + tip, 16 + tip, 30 + tip, 12 + tip, 35 + tip, 14 + tip), "none", 2.5, shade);
  // The order builds up the depth: the palm covers the root of the finger, the curled fingers lie
  // on the palm, the thumb crosses them and the cuff closes the wrist.
  s += path("M58 60 Q52 80 66 96 Q80 112 104 108 Q120 102 118 82 Q116 64 100 54 Q84 44 72 48 Z", skin, sw);
  for (int i = 0; i < 3; ++i) {
    const double x = 78 + i * 12, y = 64 + i * 11;
    s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f", x - 14, y - 4, x - 6, y - 14, x + 4, y - 6, x + 10, y + 2, x + 2, y + 8), skin, sw * 0.8);
  }
  s += path("M60 62 Q50 72 58 80 Q66 86 76 78", skin, sw * 0.9);
  s += path("M98 102 L110 122 L126 112 L116 94 Z", "#3fa7ff", sw) + line(104, 104, 118, 96, 2.5, "#8fd3ff");
  // The hand is drawn in a box of 128 units and scaled by the width alone, so the picture should
  // be square or the cuff may not fit its height.
  return group(f("scale(%.4f)", c.w / 128.0), s);
}

// The gas pedal: a wide rubber pad, broader at the top as if leaning back, with grip ribs and a
// green rim, hinged across its foot on a floor plate.
std::string pedal(Ctx& c) {
  const double w = c.w, h = c.h, sw = c.stroke();
  // The floor plate and the hinge come first. The pedal reaches down to 0.8 of the height and the
  // hinge starts at 0.76, so the pedal overlaps the hinge and looks attached to it.
  std::string s = rect(w * 0.04, h * 0.86, w * 0.92, h * 0.1, 12, "#5d6470", sw * 0.8) + rect(w * 0.1, h * 0.875, w * 0.8, h * 0.025, 4, "#8d96a3");
  s += rect(w * 0.14, h * 0.76, w * 0.72, h * 0.11, h * 0.05, "#c9d3e0", sw * 0.8) + rect(w * 0.2, h * 0.785, w * 0.6, h * 0.02, 3, W);
  s += rounded({{w * 0.06, h * 0.03}, {w * 0.94, h * 0.03}, {w * 0.84, h * 0.8}, {w * 0.16, h * 0.8}}, w * 0.14, "#5bd16a", sw);
  s += rounded({{w * 0.15, h * 0.08}, {w * 0.85, h * 0.08}, {w * 0.77, h * 0.74}, {w * 0.23, h * 0.74}}, w * 0.09, "#3b3f63", sw * 0.6);
  for (int i = 0; i < 7; ++i) {
    // The ribs follow the taper of the pad. Its sides move in by 0.08 of the width over 0.66 of
    // the height, about 0.0103 for each rib step of 0.085; the 0.011 here keeps the gap beside the
    // ribs nearly even.
    const double y = h * (0.12 + i * 0.085), inset = w * (0.2 + i * 0.011);
    s += rect(inset, y, w - 2 * inset, h * 0.045, h * 0.022, "#6b71a8");
  }
  return s + shine(w * 0.06, h * 0.03, w * 0.88, h * 0.4, 0.22);
}

std::string lang_frame(Ctx& c) {
  // The selected state comes from the art entry and not from the frame, so the two looks are
  // separate pictures.
  const bool sel = c.art.value("selected", false);
  const double sw = c.stroke(), m = sw;
  const Rgb col = color(sel ? "blue" : "white");
  std::string s = rect(m, m + 4, c.w - 2 * m, c.h - 2 * m - 4, 24, sel ? col.dark() : "#c9d3e0", sw);
  s += rect(m, m, c.w - 2 * m, c.h - 2 * m - 6, 24, col.hex(), sw);
  return s + shine(m, m, c.w - 2 * m, c.h - 2 * m, 0.3);
}

// The birth-year list's frame: a deep band under its white title and a light face for the
// dark year rows.
std::string age_window(Ctx& c) {
  const Rgb col = color(c.s("color", "blue"));
  const double sw = std::max(4.0, c.stroke() * 0.6), m = sw, w = c.w, h = c.h;
  const Rgb deep = col.mix({30, 40, 90}, 0.45), face = col.mix({255, 255, 255}, 0.85);
  const double inner = m + 14, band = c.n("band", 76);
  std::string s = rect(m, m + 6, w - 2 * m, h - 2 * m - 6, 34, col.dark(), sw);
  s += rect(m, m, w - 2 * m, h - 2 * m - 8, 34, col.hex(), sw);
  s += rect(inner, inner, w - 2 * inner, h - 2 * inner - 8, 24, face.hex(), sw * 0.6);
  s += rect(inner, inner, w - 2 * inner, band, 24, deep.hex());
  // The band is rounded at all four corners, and its lower half is painted again with square ones
  // so that it meets the face in a straight line. This needs band / 2 to be at least the radius of
  // 24; the default of 76 gives 38.
  s += rect(inner, inner + band / 2, w - 2 * inner, band / 2, 0, deep.hex());
  return s;
}

std::string age_select(Ctx& c) {
  // The fill carries an alpha of 0x66, which is 40 percent, so what lies beneath the marker stays
  // readable. The inset of 4 leaves one pixel around the stroke of 6.
  return rect(4, 4, c.w - 8, c.h - 8, 24, "#ffd23f66", 6, "#ffb000");
}

// ui_kinds() hands out a bare pointer without a count, so the null entry is what marks the end. It
// must stay last, and a new picture goes in front of it.
const Kind kinds[] = {
    {"placeholder", placeholder}, {"button", button},       {"icon", icon_kind}, {"mask", mask},
    {"panel", panel},             {"tile", tile},           {"title", title},    {"price", price},
    {"dot", dot},                 {"counter", counter},     {"coin", coin},      {"bar", bar},
    {"cursor", cursor},           {"hand", hand},           {"pedal", pedal},    {"lang_frame", lang_frame},
    {"age_select", age_select},   {"age_window", age_window}, {nullptr, nullptr}};

}  // namespace


std::string icon(const std::string& name, double cx, double cy, double s) {
  const std::string body = icon_body(name);
  if (body.empty()) return "";
  // SVG applies these from right to left: the box centre moves to the origin, the box is scaled,
  // and then it is moved into place. For a size of 48 at 100, 60 the box corner 0, 0 lands at 76,
  // 36.
  return group(f("translate(%.2f %.2f) scale(%.4f) translate(-50 -50)", cx, cy, s / 100.0), body);
}

const Kind* ui_kinds() { return kinds; }

}  // namespace art
