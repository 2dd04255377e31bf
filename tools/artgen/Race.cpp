// Race pictures: props, breakables and their pieces, parked cars, springboards, the finish,
// particles and the terrain textures.
#include <cmath>

#include "tools/artgen/Draw.h"

namespace art {
namespace {


// The frame number picks colour and shape separately: the colour repeats after 8 frames and the
// shape after 4. Each shape therefore comes in two colours, so frames 1 and 5 are both circles, in
// the second and sixth colour. A sheet longer than 8 frames starts over.
std::string confetti(Ctx& c) {
  static const char* cols[] = {"#ff595e", "#ffd23f", "#5bd16a", "#3fa7ff", "#a66cff", "#ff7eb9", "#ff9f1c", "#2ec4b6"};
  const std::string col = cols[c.frame % 8];
  const double w = c.w, h = c.h;
  switch (c.frame % 4) {
    case 0: return rect(2, 5, w - 4, h - 10, 2, col, 1.5);
    case 1: return circle(w / 2, h / 2, w / 2 - 3, col, 1.5);
    case 2: return polygon({{w / 2, 2}, {w - 2, h - 3}, {2, h - 3}}, col, 1.5);
    // T mirrors the control point of the Q before it, so the first half of the ribbon bends up
    // towards y = 2 and the second half bends down by the same amount.
    default: return path(f("M2 %.1f Q%.1f 2 %.1f %.1f T%.1f %.1f", h / 2, w / 4, w / 2, h / 2, w - 2, h / 2), "none", 4, col);
  }
}

// The streak starts near the top, right of the middle, and falls to the lower left. The factors
// 0.6 and 0.8 form a 3-4-5 triangle, so the line is exactly len long: frame 0 has len 20 and runs
// 12 left and 16 down, ending at y = 20. Each further frame adds 3 to the length, so the picture
// must be high enough for the last one. A thin pale line over the upper half serves as the
// highlight.
std::string rain(Ctx& c) {
  const double len = 20 + c.frame * 3;
  const double x2 = c.w / 2 + 5, y2 = 4, dx = -len * 0.6, dy = len * 0.8;
  return line(x2, y2, x2 + dx, y2 + dy, 4, "#8fc9ff") + line(x2, y2, x2 + dx * 0.5, y2 + dy * 0.5, 2, "#e8f6ff");
}

// Painted from back to front: can, cap, label band, lightning bolt, then the gloss on top. Margins
// are fixed pixels while the band and bolt scale with the size, so very small sizes would upset
// the proportions.
std::string nitro(Ctx& c) {
  const double w = c.w, h = c.h, sw = c.stroke();
  std::string s = rect(8, 14, w - 16, h - 20, 10, "#ff595e", sw);
  s += rect(14, 4, w - 28, 14, 5, "#c9d3e0", sw * 0.8);
  s += rect(8, h * 0.42, w - 16, h * 0.26, 0, "#ffd23f", sw * 0.6);
  s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", w * 0.56, h * 0.3, w * 0.34, h * 0.58,
              w * 0.5, h * 0.58, w * 0.42, h * 0.82, w * 0.68, h * 0.5, w * 0.52, h * 0.5),
            W, sw * 0.6);
  return s + shine(8, 14, w * 0.5, h - 20, 0.35);
}

// The outer points mix fractions of the size with fixed insets of 4 to 6 pixels, which leave room
// for the outline at the frame's edge. The lighter inner patch and the bubbles are pure fractions
// and stay inside the puddle.
std::string mud(Ctx& c) {
  const double w = c.w, h = c.h;
  std::string s = path(smooth_closed({{6, h * 0.6}, {w * 0.2, h * 0.2}, {w * 0.5, h * 0.3}, {w * 0.8, h * 0.15},
                                      {w - 6, h * 0.55}, {w * 0.7, h - 4}, {w * 0.3, h - 6}}),
                       "#7a4a22", 3);
  s += path(smooth_closed({{w * 0.2, h * 0.5}, {w * 0.45, h * 0.38}, {w * 0.7, h * 0.42}, {w * 0.6, h * 0.7}, {w * 0.3, h * 0.72}}),
            "#9a6234");
  for (double x : {w * 0.3, w * 0.55, w * 0.72}) s += circle(x, h * 0.45, 4, "#b27a45", 1.5);
  return s;
}

// Corner points relative to the bottle's centre, x from -38 to 36 and y from -66 to 64. They are
// pixels and do not scale, so the frame has to be at least about 76 by 130 plus the outline.
Pts bottle_outline() {
  return {{-11, -66}, {9, -66}, {7, -50}, {34, -24}, {36, 60}, {30, 64}, {-34, 64}, {-38, 58}, {-38, -22}, {-10, -48}};
}

std::string bottle(Ctx& c) {
  const Pts o = shift(bottle_outline(), c.w / 2, c.h / 2);
  if (c.frame == 1) {  // the liquid, white so the game can tint it
    // The liquid uses the same centre shift as the glass, so the two frames line up when laid over
    // each other. Its x range of -33 to 32 keeps it within the bottle's walls; move these corners
    // along with bottle_outline.
    const Pts liquid = shift(Pts{{-33, -10}, {31, -12}, {32, 58}, {-33, 58}}, c.w / 2, c.h / 2);
    return polygon(liquid, W);
  }
  // The fill has a low alpha, so liquid drawn underneath shows through the glass. The cap, label
  // and highlight come later and cover the outline where they cross it.
  std::string s = path(smooth_closed(o), "#dff4ff55", 3.5);
  s += rect(c.w / 2 - 13, 0, 26, 12, 4, "#3fa7ff", 3);
  s += rect(c.w / 2 - 37, c.h / 2 + 12, 72, 22, 3, "#ffd23f", 3);
  s += circle(c.w / 2, c.h / 2 + 23, 7, "#3fa7ff", 2);
  s += path(f("M%.1f %.1f L%.1f %.1f", c.w / 2 - 26, c.h / 2 - 14, c.w / 2 - 26, c.h / 2 + 6), "none", 5, "#ffffffcc");
  return s;
}

std::string barrel(Ctx& c) {
  const Rgb col = color(c.s("color"));
  const double w = c.w, h = c.h, sw = c.stroke();
  // Each side is a quadratic curve whose control point lies near the frame's edge. Such a curve
  // reaches halfway to its control point, so with w = 100 the left side runs from x = 16 at the
  // ends out to x = 9 in the middle. The %.1f fields take doubles, hence 2.0 instead of 2.
  std::string s = path(f("M%.1f 4 Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f 4 Z", w * 0.16, 2.0, h / 2, w * 0.16, h - 4, w * 0.84,
                         h - 4, w - 2, h / 2, w * 0.84),
                       col.hex(), sw);
  // The control point lies 5 lower than the ends, so each hoop sags by 2.5 in the middle, which
  // makes the barrel look round and seen slightly from above.
  for (double y : {h * 0.24, h * 0.76}) s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", 6.0, y, w / 2, y + 5, w - 6, y), "none", sw * 1.6, col.dark());
  s += ellipse(w / 2, 7, w * 0.32, 5, col.light(), sw * 0.7);
  return s + shine(4, 4, w * 0.6, h, 0.3);
}

std::string barrel_piece(Ctx& c) {
  const Rgb col = color(c.s("color"));
  const double w = c.w, h = c.h, sw = c.stroke();
  // The broken upper edge is given in fixed pixels up to x = 58, while the right and lower sides
  // follow the size, so the piece needs a width well above 64. The bottom curve aims at h + 2 but
  // reaches just h - 2, halfway from its ends at h - 6, and so stays inside the frame.
  std::string s = path(f("M6 %.1f L12 18 L22 26 L30 10 L40 22 L50 8 L58 20 L%.1f %.1f Q%.1f %.1f %.1f %.1f Z", h - 6, w - 6, h - 6,
                         w / 2, h + 2, 6.0, h - 6),
                       col.hex(), sw);
  s += path(f("M8 %.1f Q%.1f %.1f %.1f %.1f", h * 0.7, w / 2, h * 0.78, w - 8, h * 0.7), "none", sw * 1.5, col.dark());
  return s;
}


// Delegates to box_picture because shard cuts its pieces out of that same picture; a change there
// shows in the whole box and its pieces alike.
std::string box(Ctx& c) { return box_picture(c.s("style"), c.w, c.h); }

// Clips a convex polygon to the half plane a*x + b*y <= d.
Pts clip(const Pts& poly, double a, double b, double d) {
  // Walks the edges in order, which keeps the corner order of the input. An empty polygon, or one
  // wholly outside the half plane, gives an empty result.
  Pts out;
  for (size_t i = 0; i < poly.size(); ++i) {
    auto p = poly[i], q = poly[(i + 1) % poly.size()];
    // Negative means inside the half plane, zero on its border, positive outside.
    const double fp = a * p.first + b * p.second - d, fq = a * q.first + b * q.second - d;
    if (fp <= 0) out.push_back(p);
    // An edge that changes sides adds the point where it meets the border. A corner lying exactly
    // on the border can be added twice, which does not change the outline's shape.
    if ((fp < 0) != (fq < 0) && fp != fq) {
      // The share of the way from p to q at which the value reaches zero. With fp = -3 and fq = 1,
      // t is -3 / -4 = 0.75, three quarters of the way to q.
      const double t = fp / (fp - fq);
      out.emplace_back(p.first + (q.first - p.first) * t, p.second + (q.second - p.second) * t);
    }
  }
  return out;
}

}  // namespace

// The piece of a box that lies nearer to its own point than to any other piece's point.
Pts shard_cell(const nlohmann::json& art, double bw, double bh) {
  // All points here are measured from the box's centre. The cell starts as the whole box and loses
  // a part for every other site, so the pieces of one site list fill the box without gaps or
  // overlaps.
  const double sx = art["at"][0].get<double>(), sy = art["at"][1].get<double>();
  Pts cell = {{-bw / 2, -bh / 2}, {bw / 2, -bh / 2}, {bw / 2, bh / 2}, {-bw / 2, bh / 2}};
  for (const auto& q : art["sites"]) {
    const double qx = q[0].get<double>(), qy = q[1].get<double>();
    // The own point may stand in the list and has no dividing line with itself. The comparison is
    // exact: if the same point were written with slightly different digits, it would count as a
    // neighbour and cut the cell through its own point.
    if (qx == sx && qy == sy) continue;
    // Being at least as near to s as to q reduces to (q - s) * p <= (|q|^2 - |s|^2) / 2, a half
    // plane bounded by the line midway between them. For s = (-20, 0) and q = (40, 0) this gives
    // 60x <= 600, so x <= 10.
    cell = clip(cell, qx - sx, qy - sy, (qx * qx + qy * qy - sx * sx - sy * sy) / 2);
  }
  return cell;
}

// The frame is symmetric around the piece's own point, because shard places that point at the
// frame's centre. Each side is therefore twice the farthest reach of the cell, not the cell's own
// width. natural_size uses this for shards listed without a size.
std::pair<int, int> shard_size(const nlohmann::json& art, double bw, double bh) {
  const double sx = art["at"][0].get<double>(), sy = art["at"][1].get<double>();
  // The smallest reach, so that even a tiny or empty cell gives a frame of 14 by 14.
  double ex = 4, ey = 4;
  for (const auto& p : shard_cell(art, bw, bh)) {
    ex = std::max(ex, std::fabs(p.first - sx));
    ey = std::max(ey, std::fabs(p.second - sy));
  }
  // The extra 6 leaves 3 pixels per side for the outline. A cell from x = -50 to 10 and y = -40 to
  // 40 around (-20, 0) reaches 30 and 40, giving 66 by 86.
  return {int(std::ceil(ex * 2 + 6)), int(std::ceil(ey * 2 + 6))};
}

namespace {

std::string shard(Ctx& c) {
  const auto* from = c.inv.picture_named(c.s("from"));
  const double bw = from->width, bh = from->height;
  const double sx = c.art["at"][0].get<double>(), sy = c.art["at"][1].get<double>();
  // Moves the cell from box coordinates to frame coordinates, with the own point at the centre of
  // the frame.
  Pts cell = shift(shard_cell(c.art, bw, bh), c.w / 2 - sx, c.h / 2 - sy);
  std::string clipd;
  for (size_t i = 0; i < cell.size(); ++i) clipd += f("%s%.2f %.2f ", i ? "L" : "M", cell[i].first, cell[i].second);
  // The clip id is derived from the source name and the cell's shape, so different pieces get
  // different ids barring a hash collision, and drawing the same piece again gives the same id.
  const std::string id = f("cut%d", int(hash(c.s("from") + clipd) % 100000));
  std::string s = "<defs><clipPath id='" + id + "'><path d='" + clipd + "Z'/></clipPath></defs>";
  // box_picture draws from its top left corner, while the cell is measured from the box's centre,
  // hence the further half width and half height. For a 100 by 80 box, the own point (-20, 0) and
  // a 66 by 86 frame, the shift is (3, 3), and the cell's left edge lands on x = 3 as well.
  s += "<g clip-path='url(#" + id + ")'>" +
       group(f("translate(%.2f %.2f)", c.w / 2 - sx - bw / 2, c.h / 2 - sy - bh / 2), box_picture(from->art["style"], bw, bh)) + "</g>";
  // The outline comes after the clipped group; inside it, the outer half of the stroke would be
  // cut away.
  return s + path(clipd + "Z", "none", 2.5);
}

// Parked cars: frame 0 intact, frame 1 squashed flat; drawn around the centre of the frame.
std::string parked_car(Ctx& c) {
  // Any style other than "orange" gives the purple van-like car, without an error.
  const bool orange = c.s("style") == "orange";
  const Rgb col = color(orange ? "orange" : "purple");
  const double cx = c.w / 2, cy = c.h / 2, sw = 4;
  std::string s;
  if (c.frame == 0) {
    if (orange) {
      // Points are relative to the frame's centre. The order matters: body, cabin, windows, lamps,
      // and the wheels last so that they cover the body's lower edge.
      s += path(smooth_closed(shift({{-150, -14}, {-48, -24}, {140, -4}, {144, 30}, {96, 52}, {-100, 52}, {-154, 30}}, cx, cy)), col.hex(), sw);
      s += path(smooth_closed(shift({{-44, -22}, {-22, -62}, {78, -62}, {134, -8}}, cx, cy)), col.hex(), sw);
      s += polygon(shift({{-30, -24}, {-14, -52}, {24, -52}, {24, -24}}, cx, cy), "#bfe6ff", 3);
      s += polygon(shift({{36, -24}, {36, -52}, {70, -52}, {110, -22}}, cx, cy), "#bfe6ff", 3);
      s += rect(cx + 128, cy - 2, 14, 12, 4, "#fff3a0", 3) + rect(cx - 154, cy - 4, 10, 12, 4, "#ff595e", 3);
      s += wheel(cx - 90, cy + 47, 19, "#dfe4ea") + wheel(cx + 90, cy + 47, 19, "#dfe4ea");
    } else {
      s += path(smooth_closed(shift({{-86, -28}, {120, -28}, {124, 36}, {68, 56}, {-140, 56}, {-140, 10}}, cx, cy)), col.hex(), sw);
      s += polygon(shift({{-70, -20}, {-10, -20}, {-10, 6}, {-74, 6}}, cx, cy), "#bfe6ff", 3);
      s += polygon(shift({{2, -20}, {70, -20}, {90, 6}, {2, 6}}, cx, cy), "#bfe6ff", 3);
      s += rect(cx + 110, cy + 14, 14, 12, 4, "#fff3a0", 3) + rect(cx - 140, cy + 14, 10, 12, 4, "#ff595e", 3);
      s += wheel(cx - 63, cy + 45, 17, "#dfe4ea") + wheel(cx + 63, cy + 45, 17, "#dfe4ea");
    }
    return s + shine(cx - 140, cy - 60, 280, 80, 0.25);
  }
  // The squashed shapes reach down to cy + 64 for orange and cy + 60 for purple, close to where
  // the intact car's wheels touch the ground at cy + 66 and cy + 62. Keep these levels together,
  // or the car will seem to jump when the frame changes.
  if (orange) {
    s += path(smooth_closed(shift({{-160, 30}, {-130, 16}, {-50, 20}, {-26, 6}, {16, 12}, {94, 6}, {146, 32}, {146, 52}, {120, 64}, {-164, 64}}, cx, cy)),
              col.hex(), sw);
    s += polygon(shift({{-40, 18}, {-26, 8}, {10, 13}, {6, 20}}, cx, cy), "#bfe6ff", 3);
  } else {
    s += path(smooth_closed(shift({{-124, 60}, {-96, 2}, {112, 0}, {112, 60}}, cx, cy)), col.hex(), sw);
    s += polygon(shift({{-80, 8}, {-20, 8}, {-26, 22}, {-84, 22}}, cx, cy), "#bfe6ff", 3);
  }
  // Five slanted creases, 48 apart, from cx - 100 to cx + 108, within the width of both flattened
  // bodies.
  for (int i = 0; i < 5; ++i) s += line(cx - 100 + i * 48, cy + 30, cx - 84 + i * 48, cy + 42, 3, col.dark());
  s += star(cx - 30, cy - 4, 12, "#ffd23f", 2.5) + star(cx + 40, cy - 10, 9, "#ffd23f", 2.5);
  return s;
}

std::string car_part(Ctx& c) {
  const Rgb col = color(c.s("color"));
  const std::string p = c.s("part");
  const double w = c.w, h = c.h, sw = 3;
  // The first match returns. A name that matches none of these lines ends at the last one and
  // gives a four-cornered glass splinter.
  if (p == "wheel") return wheel(w / 2, h / 2, w / 2 - 3, "#dfe4ea");
  if (p == "glass") return polygon({{6, h - 6}, {w * 0.3, 6}, {w - 6, 10}, {w - 10, h - 8}}, "#bfe6ff", sw) + line(w * 0.4, 12, w * 0.6, h - 10, 2, W);
  if (p == "lamp") return circle(w / 2, h / 2, w / 2 - 3, "#fff3a0", sw);
  if (p == "lamp_red") return circle(w / 2, h / 2, w / 2 - 3, "#ff595e", sw);
  if (p == "door") return rect(4, 4, w - 8, h - 8, 8, col.hex(), sw) + rect(w * 0.56, h * 0.4, w * 0.26, 6, 3, col.dark());
  if (p == "roof") return path(f("M6 %.1f Q%.1f 2 %.1f %.1f Z", h - 6, w / 2, w - 6, h - 6), col.hex(), sw);
  if (p == "bumper") return rect(4, h * 0.25, w - 8, h * 0.5, h * 0.25, "#c9d3e0", sw);
  if (p == "shard2") return polygon({{4, h - 4}, {w * 0.5, 4}, {w - 4, h * 0.7}}, "#bfe6ff", sw);
  return polygon({{4, h * 0.6}, {w * 0.4, 4}, {w - 4, h * 0.3}, {w * 0.6, h - 4}}, "#bfe6ff", sw);
}

std::string springboard(Ctx& c) {
  // A positive dir rises to the right, zero or less rises to the left; without the field it rises
  // to the right.
  const int dir = int(c.n("dir", 1));
  // Both lists run from left to right along the riding surface, in pixels from the centre. The two
  // directions are separate curves and not exact mirror images, so a change to one has to be made
  // by hand in the other.
  Pts top = dir > 0 ? Pts{{-171, 55}, {-150, 45}, {-85, 39}, {-37, 27}, {4, 12}, {45, -7}, {90, -35}, {114, -56}, {172, -56}}
                    : Pts{{-172, -56}, {-115, -56}, {-80, -28}, {-44, -6}, {-11, 10}, {32, 26}, {78, 37}, {114, 43}, {149, 45}, {172, 55}};
  Pts shape = top;
  // The surface already ends at ground level on its low side, so a single corner below the high
  // end closes the shape.
  if (dir > 0) shape.push_back({172, 55});
  else shape.push_back({-172, 55});
  const double cx = c.w / 2, cy = c.h / 2;
  std::string s = polygon(shift(shape, cx, cy), "#ff9f1c", 4);
  for (int i = -150; i < 170; i += 40) s += line(cx + i, cy + 50, cx + i + (dir > 0 ? 10 : -10), cy + 10, 4, "#e07b00");
  std::string d;
  // The stripe follows the surface 5 pixels lower. At 6 wide it starts 2 below the edge and leaves
  // the dark outline visible.
  for (size_t i = 0; i < top.size(); ++i) d += f("%s%.1f %.1f ", i ? "L" : "M", top[i].first + cx, top[i].second + cy + 5);
  s += path(d, "none", 6, "#ffd23f");
  // Drawn again without a fill, since the hatching and the stripe have painted over parts of the
  // first outline.
  s += polygon(shift(shape, cx, cy), "none", 4);
  return s;
}

// Paints white first and then the squares whose column and row add up to an odd number. Squares at
// the right and bottom are trimmed to what is left: a width of 376 with cells of 14 takes 27
// columns, the last 12 wide. The frame is drawn last because the squares cover its inner half.
std::string chequer(double x, double y, double w, double h, double cell) {
  std::string s = rect(x, y, w, h, 0, W);
  for (int i = 0; i * cell < w; ++i)
    for (int j = 0; j * cell < h; ++j)
      if ((i + j) % 2) s += rect(x + i * cell, y + j * cell, std::min(cell, w - i * cell), std::min(cell, h - j * cell), 0, kInk);
  return s + rect(x, y, w, h, 0, "none", 4);
}

std::string finish(Ctx&) {
  // The drawing ignores the context and uses fixed pixels. It reaches x = 416 and y = 332 before
  // the outline, so the picture's listed size must be a little larger.
  std::string s = rect(46, 40, 26, 292, 8, "#ff595e", 4);
  for (int y = 60; y < 320; y += 50) s += rect(46, y, 26, 20, 0, W);
  s += rect(46, 40, 26, 292, 8, "none", 4);
  s += chequer(40, 20, 376, 56, 14);
  s += chequer(192, 90, 16, 240, 8);
  for (double x : {80.0, 150.0, 260.0, 330.0}) s += star(x, 48, 0, "#ffd23f", 0);
  return s;
}

std::string finish_front(Ctx&) {
  // This post ends at y = 332 like the one in finish, so the front and back posts stand on the
  // same level if both pictures are placed at the same height.
  std::string s = rect(9, 16, 26, 316, 8, "#ff595e", 4);
  for (int y = 40; y < 320; y += 50) s += rect(9, y, 26, 20, 0, W);
  return s + rect(9, 16, 26, 316, 8, "none", 4) + circle(22, 14, 12, "#ffd23f", 4);
}

std::string decor_balloons(Ctx& c) {
  const double fx = c.w / 2, fy = c.h - 5;
  static const char* cols[] = {"#ff595e", "#ffd23f", "#3fa7ff", "#5bd16a", "#a66cff"};
  // bx is measured sideways from the point where the strings meet, by is a height from the top of
  // the picture. Entries with the same index belong to one balloon.
  const double bx[] = {-40, 0, 38, -18, 22}, by[] = {70, 40, 76, 118, 120};
  std::string s;
  // Strings get their own loop so that all of them lie behind all the balloons. Each ends at by +
  // 30, just inside the balloon's lower edge at by + 32, which hides the end.
  for (int i = 0; i < 5; ++i) s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", fx, fy, fx + bx[i] * 0.3, (fy + by[i]) / 2, fx + bx[i], by[i] + 30), "none", 2.5);
  for (int i = 0; i < 5; ++i) s += ellipse(fx + bx[i], by[i], 26, 32, cols[i], 3.5) + ellipse(fx + bx[i] - 9, by[i] - 12, 6, 9, "#ffffff88");
  return s + rect(fx - 10, fy - 10, 20, 12, 4, "#b0703c", 3);
}

std::string cup(double cx, double by, double s) {
  // The cup is drawn around the middle of its foot, with the bowl at negative y, so (cx, by) is
  // where it stands and scaling keeps it on the ground. Outlines scale too. It is 80 high before
  // scaling, or 84 at a scale of 1.05.
  return group(f("translate(%.1f %.1f) scale(%.3f)", cx, by, s),
               rect(-22, -14, 44, 14, 4, "#b0703c", 3) + rect(-6, -34, 12, 22, 3, "#ffc41e", 3) +
                   path("M-30 -80 L30 -80 Q30 -34 0 -34 Q-30 -34 -30 -80 Z", "#ffc41e", 3.5) +
                   path("M-30 -72 Q-46 -72 -42 -58 Q-38 -48 -26 -50", "none", 4, "#ffc41e") +
                   path("M30 -72 Q46 -72 42 -58 Q38 -48 26 -50", "none", 4, "#ffc41e") + star(0, -60, 10, W, 2));
}

std::string decor_cups(Ctx& c) { return cup(c.w * 0.32, c.h - 4, 0.85) + cup(c.w * 0.7, c.h - 4, 1.05); }

std::string gift(double x, double y, double w, double h, const std::string& col) {
  // The bow uses relative curves that start at the middle of the lid and return there after each
  // loop. It rises 20 above y, so the caller has to leave that much room.
  return rect(x, y, w, h, 4, col, 3.5) + rect(x + w / 2 - 5, y, 10, h, 0, "#ffd23f", 2) +
         path(f("M%.1f %.1f q-14 -16 -2 -18 q8 0 2 18 q14 -16 4 -20 q-10 0 -4 20", x + w / 2, y), "#ffd23f", 2.5);
}

std::string decor_gifts(Ctx& c) {
  // The small gift comes last: it overlaps the top of the first by 4 pixels and covers that one's
  // bow.
  return gift(8, c.h - 58, 58, 54, "#3fa7ff") + gift(64, c.h - 44, 50, 40, "#ff595e") + gift(30, c.h - 80, 40, 26, "#5bd16a");
}

// Places an element at (x, y) and again one tile away wherever it crosses an edge, so the
// texture repeats without seams.
std::string wrapped(const std::string& body, double x, double y, double r, double tw, double th, bool wrap_y = true) {
  // body has to be drawn around the origin, and r must cover all of it including its outline, or a
  // needed copy is dropped and a seam shows. With a tile 100 wide, x = 98 and r = 15 give copies
  // at 98 and -2; the one at 198 lies wholly outside and is skipped. Without wrap_y the copies go
  // sideways only.
  std::string s;
  for (int i = -1; i <= 1; ++i)
    for (int j = wrap_y ? -1 : 0; j <= (wrap_y ? 1 : 0); ++j) {
      const double px = x + i * tw, py = y + j * th;
      if (px + r < 0 || px - r > tw || py + r < 0 || py - r > th) continue;
      s += group(f("translate(%.2f %.2f)", px, py), body);
    }
  return s;
}

std::string ground(Ctx& c) {
  const std::string season = c.s("season");
  if (season.rfind("hills_", 0) == 0) {  // the far hills behind the track: soft, few details
    const std::string sn = season.substr(6);
    const char* base = sn == "summer" ? "#8fdc7a" : sn == "winter" ? "#eef6ff" : "#e0a35a";
    const char* dot = sn == "summer" ? "#b4ea9e" : sn == "winter" ? "#d5e7f7" : "#c9823c";
    std::string s = rect(0, 0, c.w, c.h, 0, base);
    for (int i = 0; i < 16; ++i) s += wrapped(ellipse(0, 0, 14, 8, dot), c.rnd.range(0, c.w), c.rnd.range(0, c.h), 16, c.w, c.h);
    return s;
  }
  // Summer and autumn share their specks and pebbles and differ in the base colour alone. A name
  // not listed here gets the grey base.
  const char* base = season == "summer" ? "#b5773f" : season == "winter" ? "#e4f1fb" : season == "autumn" ? "#9a5f35" : "#8d96a3";
  const char* speck = season == "winter" ? "#c5dcef" : season == "rock" ? "#6f7886" : "#8a5530";
  const char* pebble = season == "winter" ? "#ffffff" : season == "rock" ? "#a9b2be" : "#d8a46a";
  std::string s = rect(0, 0, c.w, c.h, 0, base);
  for (int i = 0; i < 26; ++i) {
    // Random values are taken in a fixed order from one generator, so an added or removed draw
    // moves everything drawn after it in this texture.
    const double x = c.rnd.range(0, c.w), y = c.rnd.range(0, c.h), r = c.rnd.range(6, 15);
    s += wrapped(ellipse(0, 0, r, r * 0.7, pebble, 2, speck), x, y, r + 3, c.w, c.h);
  }
  for (int i = 0; i < 40; ++i) {
    const double x = c.rnd.range(0, c.w), y = c.rnd.range(0, c.h);
    s += wrapped(circle(0, 0, 2.5, speck), x, y, 4, c.w, c.h);
  }
  if (season == "autumn")
    for (int i = 0; i < 8; ++i) {
      const double x = c.rnd.range(0, c.w), y = c.rnd.range(0, c.h);
      s += wrapped(path("M0 -8 Q8 0 0 8 Q-8 0 0 -8 Z", i % 2 ? "#ff9f1c" : "#ff595e", 1.5), x, y, 10, c.w, c.h);
    }
  return s;
}

std::string road(Ctx& c) {
  const std::string season = c.s("season");
  const double w = c.w, h = c.h;
  if (season == "wood") {
    std::string s = rect(0, 6, w, h - 12, 0, "#c98a4b");
    // Planks are 30 wide in steps of 32. The tile repeats evenly when w is a multiple of 32; at
    // 100 the fourth plank starts at 96 and is cut off by the edge.
    for (double x = 0; x < w; x += 32) s += rect(x + 1, 6, 30, h - 12, 4, "#d99c5c", 3, "#7a4a22");
    return s + line(0, 5, w, 5, 5) + line(0, h - 6, w, h - 6, 4, "#7a4a22");
  }
  const char* top = season == "summer" ? "#5bd16a" : season == "winter" ? "#ffffff" : "#ff9f1c";
  const char* top2 = season == "summer" ? "#3fae55" : season == "winter" ? "#cfe5f6" : "#e06a1a";
  const char* soil = season == "summer" ? "#b5773f" : season == "winter" ? "#e4f1fb" : "#9a5f35";
  std::string s = rect(0, 0, w, h, 0, soil);
  s += rect(0, 0, w, h * 0.42, 0, top2);
  // The lighter top layer runs along the upper edge and comes back from right to left in scallops.
  // They meet at 0.36h and hang down to 0.44h, halfway to their control points. The darker band
  // below ends at 0.42h, so it shows as wedges between them. Both side edges sit at 0.36h, which
  // lets neighbouring tiles join.
  std::string bumps = f("M0 0 L%.1f 0 L%.1f %.1f ", w, w, h * 0.36);
  const int n = 8;
  for (int i = n; i >= 0; --i) {
    const double x = w * i / n;
    bumps += f("Q%.1f %.1f %.1f %.1f ", x + w / n / 2, h * 0.52, x, h * 0.36);
  }
  s += path(bumps + "Z", top);
  s += rect(0, 0, w, 5, 0, kInk);
  // Both sets of dots wrap sideways only: the light ones belong in the top layer and the dark ones
  // in the soil, so a copy at the opposite edge would land in the wrong layer.
  for (int i = 0; i < 10; ++i) {
    const double x = c.rnd.range(0, w);
    s += wrapped(circle(0, 0, 3, season == "winter" ? "#e4f1fb" : "#ffffff88"), x, c.rnd.range(h * 0.1, h * 0.3), 4, w, h, false);
  }
  for (int i = 0; i < 12; ++i) {
    const double x = c.rnd.range(0, w), y = c.rnd.range(h * 0.55, h * 0.9);
    s += wrapped(circle(0, 0, 2.5, season == "winter" ? "#c5dcef" : "#8a5530"), x, y, 4, w, h, false);
  }
  return s;
}

std::string balloon(Ctx& c) {
  static const char* cols[] = {"#ff595e", "#ff9f1c", "#ffd23f", "#5bd16a", "#3fa7ff", "#a66cff"};
  const double w = c.w, h = c.h;
  std::string s = path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", w / 2, h * 0.72, w / 2 + 10, h * 0.86, w / 2 - 4, h - 3), "none", 2.5);
  // The knot's tip at 0.69h lies under the body, which reaches down to 0.71h and is painted after
  // it, so no gap shows between them.
  s += path(f("M%.1f %.1f l-7 10 l14 0 Z", w / 2, h * 0.69), cols[c.frame % 6], 3);
  s += ellipse(w / 2, h * 0.37, w / 2 - 4, h * 0.34, cols[c.frame % 6], 4);
  s += ellipse(w * 0.36, h * 0.22, 8, 14, "#ffffff99");
  return s;
}

// Maps the kind named in the inventory to its drawing function. drawer walks the table until it
// meets the null name, so new entries go before the last pair.
const Kind kinds[] = {
    {"confetti", confetti}, {"rain", rain},           {"nitro", nitro},       {"mud", mud},
    {"bottle", bottle},     {"barrel", barrel},       {"barrel_piece", barrel_piece}, {"box", box},
    {"shard", shard},       {"parked_car", parked_car}, {"car_part", car_part}, {"springboard", springboard},
    {"finish", finish},     {"finish_front", finish_front}, {"decor_balloons", decor_balloons},
    {"decor_cups", decor_cups}, {"decor_gifts", decor_gifts}, {"ground", ground}, {"road", road},
    {"balloon", balloon},   {nullptr, nullptr}};

}  // namespace

std::string box_picture(const std::string& style, double w, double h) {
  // Everything is placed from the top left corner at (0, 0), which shard relies on when it shifts
  // the picture. A style other than "wood" or "gift" gives the toy block.
  const double sw = 4;
  if (style == "wood") {
    std::string s = rect(3, 3, w - 6, h - 6, 6, "#d99c5c", sw);
    s += rect(12, 12, w - 24, h - 24, 3, "#c98a4b", 3, "#7a4a22");
    s += path(f("M14 14 L%.1f %.1f M%.1f 14 L14 %.1f", w - 14, h - 14, w - 14, h - 14), "none", 9, "#7a4a22");
    // The same cross again, 5 wide over 9, leaves a dark rim of 2 pixels on both sides of the
    // boards.
    s += path(f("M14 14 L%.1f %.1f M%.1f 14 L14 %.1f", w - 14, h - 14, w - 14, h - 14), "none", 5, "#e8b27a");
    return s + rect(3, 3, w - 6, h - 6, 6, "none", sw);
  }
  if (style == "gift") {
    std::string s = rect(3, 10, w - 6, h - 13, 6, "#a66cff", sw);
    s += rect(w / 2 - 9, 10, 18, h - 13, 0, "#ffd23f", 3);
    s += rect(3, h / 2 - 2, w - 6, 16, 0, "#ffd23f", 3);
    s += path(f("M%.1f 12 q-22 -14 -6 -10 q8 2 6 10 q20 -16 8 -10 q-10 4 -8 10", w / 2), "#ff595e", 3);
    return s + rect(3, 10, w - 6, h - 13, 6, "none", sw);
  }
  // toy block: four bright squares with shapes
  std::string s = rect(3, 3, w - 6, h - 6, 10, "#ffffff", sw);
  const char* cols[] = {"#ff595e", "#3fa7ff", "#5bd16a", "#ffd23f"};
  // Two squares, a gap of 4 and margins of 7 add up to w. With w = 98, q is 40 and the squares
  // span 7 to 47 and 51 to 91. The height is not consulted, so this style suits square boxes.
  const double q = (w - 18) / 2;
  for (int i = 0; i < 4; ++i) {
    const double x = 7 + (i % 2) * (q + 4), y = 7 + (i / 2) * (q + 4);
    s += rect(x, y, q, q, 6, cols[i], 3);
    if (i == 0) s += circle(x + q / 2, y + q / 2, q * 0.25, "#ffffff", 2.5);
    if (i == 1) s += star(x + q / 2, y + q / 2, q * 0.32, "#ffffff", 2.5);
    if (i == 2) s += polygon({{x + q / 2, y + q * 0.22}, {x + q * 0.8, y + q * 0.76}, {x + q * 0.2, y + q * 0.76}}, "#ffffff", 2.5);
    if (i == 3) s += rect(x + q * 0.27, y + q * 0.27, q * 0.46, q * 0.46, 3, "#ffffff", 2.5);
  }
  return s;
}

// All parts scale with r, but the strokes have a lower limit so that small wheels keep a visible
// outline: at r = 14, r / 7 would be 2 and 2.5 is used. The five bolts sit 72 degrees apart at
// 0.3r, inside the hub of 0.55r.
std::string wheel(double cx, double cy, double r, const std::string& hub) {
  std::string s = circle(cx, cy, r, "#3b3f63", std::max(2.5, r / 7));
  s += circle(cx, cy, r * 0.55, hub, std::max(2.0, r / 10));
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5;
    s += circle(cx + r * 0.3 * std::cos(a), cy + r * 0.3 * std::sin(a), r * 0.07, "#9aa5b1");
  }
  return s + circle(cx, cy, r * 0.15, "#9aa5b1", 1.5);
}

const Kind* race_kinds() { return kinds; }

}  // namespace art
