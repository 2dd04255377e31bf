// Pictures that make up the skeletal sprites: the drivers, the screen splats and the end splash.
#include <cmath>

#include "tools/artgen/Draw.h"

namespace art {
namespace {


// Colours of one driver as hex strings. The pointers refer to string literals, which live as long
// as the program, so the struct can be copied freely.
struct Driver {
  const char *shirt, *helmet, *skin, *hair;
};
Driver driver(int d) {
  static const Driver all[] = {{"#ff595e", "#ff595e", "#ffd0a6", "#8a5530"},
                               {"#ffd23f", "#ffd23f", "#f2b48a", "#ff9f1c"},
                               {"#3fa7ff", "#3fa7ff", "#c98a65", "#2b2d42"}};
  // Numbers from 3 upwards wrap round to the first driver again; d must not be negative.
  return all[d % 3];
}

std::string driver_part(Ctx& c) {
  // The pictures are parts of the skeletons in driver() and arm() in Skeletons.cpp, which hang
  // them up by fixed pixel origins. If a part changes its size or its joint, those origins have to
  // follow.
  const Driver d = driver(int(c.n("driver")));
  const std::string p = c.s("part");
  const double w = c.w, h = c.h;
  if (p == "torso")
    return path(f("M6 %.1f Q4 10 %.1f 8 Q%.1f 4 %.1f 8 Q%.1f 10 %.1f %.1f Z", h, w * 0.3, w / 2, w * 0.7, w - 4, w - 6, h), d.shirt, 4) +
           circle(w / 2, h * 0.45, 5, W, 2) + line(w * 0.3, 10, w * 0.26, h, 3, "#00000033");
  if (p == "head") {
    // The neck is painted first, then face, hair, helmet and features, each over the one before.
    // For the usual 66 by 66 the face is centred at about (33, 34) with a radius of 25.
    const double cx = w / 2, cy = h * 0.52, r = w * 0.38;
    std::string s = rect(cx - 7, h - 14, 14, 14, 4, d.skin, 3);
    s += circle(cx, cy, r, d.skin, 4);
    if (c.n("driver") == 1) s += circle(cx - r - 2, cy + 4, 8, d.hair, 3) + circle(cx + r + 2, cy + 4, 8, d.hair, 3);
    // The arc's radius equals half the distance between its ends, so it is an exact half circle
    // over the top of the head. It is 2 wider than the face and covers the upper rim of the hair.
    s += path(f("M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z", cx - r - 2, cy - 2, r + 2, r + 2, cx + r + 2, cy - 2), d.helmet, 4);
    s += rect(cx + r - 6, cy - 4, 16, 7, 3, d.helmet, 3);  // visor peak to the front
    // Both eyes lie right of the centre, so the face looks to the right. The overtaking animation
    // mirrors the head to make the driver look back.
    s += circle(cx + 6, cy + 6, 4.5, kInk) + circle(cx + 18, cy + 6, 4.5, kInk) + circle(cx + 7, cy + 4.5, 1.5, W) + circle(cx + 19, cy + 4.5, 1.5, W);
    s += path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", cx + 4, cy + 16, cx + 12, cy + 22, cx + 20, cy + 15), "none", 3);
    s += circle(cx - 2, cy + 14, 4, "#ff7eb966");
    return s;
  }
  if (p == "tongue") return path(f("M3 0 L%.1f 0 L%.1f %.1f Q%.1f %.1f 3 %.1f Z", w - 3, w - 3, h * 0.6, w / 2, h + 4, h * 0.6), "#ff7eb9", 3) + line(w / 2, 2, w / 2, h * 0.5, 2, "#e0568f");
  if (p == "arm_upper") return rect(2, 2, w - 4, h - 4, (h - 4) / 2, d.shirt, 3);
  return rect(2, 3, w - 14, h - 6, (h - 6) / 2, d.skin, 3) + circle(w - 9, h / 2, 8, W, 3);  // fore-arm with a glove
}

// Names without their own colour, such as the "dirt" used by the splats rig, get the brown at the
// end.
Rgb liquid(const std::string& name) {
  if (name == "blue") return {108, 223, 224};
  if (name == "orange") return {243, 121, 4};
  if (name == "purple") return {207, 0, 213};
  if (name == "red") return {215, 28, 10};
  return {122, 74, 34};
}

std::string blob(Ctx& c) {
  const Rgb col = liquid(c.s("color"));
  const double cx = c.w / 2, cy = c.h / 2, r = c.w * 0.3;
  std::vector<std::pair<double, double>> pts;
  const int n = 11;
  // The angles are evenly spaced and just the distance varies, between 0.75r and 1.15r. The points
  // therefore keep their order around the centre and the outline cannot cross itself.
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * M_PI / n, rr = r * c.rnd.range(0.75, 1.15);
    pts.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  std::string s = path(smooth_closed(pts), col.hex(), 4, col.dark());
  for (int i = 0; i < 7; ++i) {
    // Loose droplets have their centres at 1.2r or more, beyond the farthest outline point at
    // 1.15r. They are 5 to 13 in radius, so some touch the blob and others stand apart.
    const double a = c.rnd.range(0, 2 * M_PI), d = r * c.rnd.range(1.2, 1.55);
    s += circle(cx + d * std::cos(a), cy + d * std::sin(a), c.rnd.range(5, 13), col.hex(), 3, col.dark());
  }
  s += ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.22, r * 0.13, "#ffffff88");
  return s;
}

std::string drop(Ctx& c) {
  const Rgb col = liquid(c.s("color"));
  // The sides run from the tip to (w - 5, 0.68h) and back from (5, 0.68h). The arc between them
  // has a radius of w / 2 - 5, half that distance, and so closes the bottom as a half circle. A 30
  // by 56 drop has radius 10 and ends at about y = 48.
  return path(f("M%.1f 4 Q%.1f %.1f %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Q%.1f %.1f %.1f 4 Z", c.w / 2, c.w - 6, c.h * 0.5, c.w - 5, c.h * 0.68, c.w / 2 - 5,
              c.w / 2 - 5, 5.0, c.h * 0.68, 6.0, c.h * 0.5, c.w / 2),
              col.hex(), 3, col.dark());
}

std::string win_part(Ctx& c) {
  const std::string p = c.s("part");
  const double w = c.w, h = c.h;
  if (p == "trophy")
    return rect(w * 0.22, h * 0.82, w * 0.56, h * 0.15, 10, "#b0703c", 5) + rect(w * 0.42, h * 0.6, w * 0.16, h * 0.24, 6, "#ffc41e", 5) +
           path(f("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", w * 0.18, h * 0.08, w * 0.82, h * 0.08, w * 0.82, h * 0.62, w / 2, h * 0.62,
                  w * 0.18, h * 0.62, w * 0.18, h * 0.08),
                "#ffc41e", 6) +
           path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", w * 0.18, h * 0.16, w * 0.0, h * 0.2, w * 0.2, h * 0.42), "none", 12, "#ffc41e") +
           path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", w * 0.82, h * 0.16, w * 1.0, h * 0.2, w * 0.8, h * 0.42), "none", 12, "#ffc41e") +
           star(w / 2, h * 0.32, w * 0.16, W, 4) + ellipse(w * 0.32, h * 0.2, 10, 24, "#ffffff88");
  if (p == "star") return star(w / 2, h / 2 + 3, w / 2 - 4, "#ffd23f", 4);
  if (p == "ribbon")
    return path(f("M4 %.1f L40 %.1f L30 %.1f L40 %.1f L4 %.1f Z", h * 0.3, h * 0.3, h * 0.62, h * 0.95, h * 0.95), "#c2303a", 4) +
           path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z", w - 4, h * 0.3, w - 40, h * 0.3, w - 30, h * 0.62, w - 40, h * 0.95, w - 4, h * 0.95),
                "#c2303a", 4) +
           rect(30, 4, w - 60, h * 0.72, 18, "#ff595e", 5) + star(70, h * 0.38, 18, "#ffd23f", 3) + star(w - 70, h * 0.38, 18, "#ffd23f", 3);
  // Any other part name ends here. Twelve rays start 30 degrees apart and are about 13 degrees
  // wide, leaving gaps of about 17. They reach half the width and half the height, so the picture
  // should be square for the turning in win_end to look even.
  std::string s;  // rays
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6, b = a + M_PI / 14;
    s += path(f("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z", w / 2, h / 2, w / 2 + w / 2 * std::cos(a), h / 2 + h / 2 * std::sin(a), w / 2 + w / 2 * std::cos(b),
                h / 2 + h / 2 * std::sin(b)),
              "#ffe88a");
  }
  return s;
}

const Kind kinds[] = {{"driver_part", driver_part}, {"blob", blob}, {"drop", drop}, {"win_part", win_part}, {nullptr, nullptr}};

}  // namespace

// Repeats the declaration of the function defined in Race.cpp; both signatures must stay the same,
// or the program will not link.
std::pair<int, int> shard_size(const nlohmann::json& art, double bw, double bh);

std::pair<int, int> natural_size(const inventory::Picture& pic, const inventory::Inventory& inv) {
  // A positive width in the inventory wins, and the height is then taken as it stands. Otherwise
  // the size follows from the kind of picture.
  if (pic.width > 0) return {pic.width, pic.height};
  const auto& a = pic.art;
  // A missing kind becomes an empty string, matches nothing below and ends in the exception at the
  // bottom.
  const std::string kind = a.value("kind", "");
  if (kind == "shard") {
    const auto* from = inv.picture_named(a.at("from").get<std::string>());
    if (!from) throw std::runtime_error(pic.file + ": no picture " + a.at("from").dump());
    // Measured on the source box, so a piece's frame changes with the box's size or its list of
    // sites.
    return shard_size(a, from->width, from->height);
  }
  if (kind == "car_body" || kind == "car_wheel") {
    const auto* car = inv.car(a.at("car").get<int>());
    if (!car) throw std::runtime_error(pic.file + ": car not in cars.json");
    if (kind == "car_body") return car_picture_size(*car);
    // The diameter plus 3 pixels on each side for the outline: a radius of 20 gives 46.
    return {car->wheel_radius * 2 + 6, car->wheel_radius * 2 + 6};
  }
  if (kind == "driver_part") {
    // The rigs in Skeletons.cpp count on these sizes. The torso, for instance, is hung at (28,
    // 50), the middle of the bottom edge of 56 by 50.
    const std::string p = a.at("part").get<std::string>();
    if (p == "torso") return {56, 50};
    if (p == "head") return {66, 66};
    if (p == "tongue") return {18, 24};
    // Both halves of the arm share this size.
    return {42, 18};
  }
  if (kind == "blob") return {220, 220};
  if (kind == "drop") return {30, 56};
  if (kind == "win_part") {
    const std::string p = a.at("part").get<std::string>();
    if (p == "trophy") return {260, 300};
    if (p == "star") return {84, 84};
    if (p == "ribbon") return {440, 110};
    return {640, 640};
  }
  throw std::runtime_error(pic.file + ": the inventory gives no size");
}

const Kind* rig_kinds() { return kinds; }

// The tables are searched in this order and the first match wins, so a kind name used in two
// tables would hide the later one. An unknown kind gives nullptr, which the caller has to check
// before calling.
Drawer drawer(const std::string& kind) {
  for (auto table : {ui_kinds(), race_kinds(), world_kinds(), car_kinds(), rig_kinds(), claw_kinds(), brand_kinds()})
    for (const Kind* k = table; k->name; ++k)
      if (kind == k->name) return k->draw;
  return nullptr;
}

}  // namespace art
