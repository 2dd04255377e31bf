// The prize claw machine: its front, the moving parts, the toys and the lights.
#include <cmath>

#include "tools/artgen/Draw.h"

namespace art {
namespace {


// Positions across are fixed for a frame 1024 wide, while the height follows c.h. The lower panel
// starts at 470 and its height is h - 474, so the frame must be well taller than that.
std::string front(Ctx& c) {
  std::string s;
  const double h = c.h;
  for (double x0 : {0.0, 864.0}) {
    s += rect(x0 + 4, 4, 156, h - 8, 24, "#ff7eb9", 5);
    s += rect(x0 + 24, 24, 116, h - 48, 16, "#ff9fcb", 3);
  }
  s += rect(150, 0, 724, 20, 8, "#a66cff", 5);
  s += rect(150, 470, 724, h - 474, 14, "#a66cff", 5);
  s += rect(176, 488, 150, 80, 12, "#2b2d42", 4);          // prize chute opening
  s += rect(186, 498, 130, 16, 6, "#ffd23f", 0);
  s += rect(760, 476, 94, 44, 10, "#ffd23f", 4);            // coin slot plate
  s += rect(800, 483, 10, 30, 4, "#2b2d42");
  // This frame has no fill, so the middle of the picture stays see-through apart from the two
  // streaks of glare below.
  s += rect(160, 18, 704, 454, 0, "none", 6, "#ffffff88");  // the glass edge
  s += path("M190 60 L230 40 M200 120 L280 60", "none", 8, "#ffffff55");
  return s;
}

// Parts are picked by name, and a name that matches none of the tests, or a missing one, ends at
// the sensor rectangle. The walls, cable and carriage stretch with the frame, while the hub and
// arms keep fixed sizes.
std::string part(Ctx& c) {
  const std::string p = c.s("part");
  const double w = c.w, h = c.h, cx = w / 2, cy = h / 2;
  if (p == "carriage")
    return rect(6, 8, w - 12, h - 20, 12, "#3fa7ff", 4) + circle(20, h - 10, 8, "#9aa5b1", 3) + circle(w - 20, h - 10, 8, "#9aa5b1", 3) +
           circle(cx, cy - 4, 9, "#ffd23f", 3);
  if (p == "hub")
    return circle(cx + 1, cy - 11, 33, "#9aa5b1", 4) + circle(cx + 1, cy - 11, 18, "#ff595e", 4) + circle(cx - 8, cy - 22, 6, "#ffffff88");
  // The points are offsets from the centre of the frame and are not scaled. They run from -40 to
  // 43 in height, so with half the outline the frame needs at least 90 to show the arm whole.
  if (p == "arm_left")
    return polygon(shift({{3, -40}, {10, -24}, {-10, -8}, {-9, 17}, {8, 35}, {0, 43}, {-20, 35}, {-31, 8}, {-22, -19}}, cx, cy), "#dfe4ea", 4);
  if (p == "arm_right")
    return polygon(shift({{-5, -40}, {-11, -24}, {8, -9}, {11, 17}, {-7, 36}, {2, 43}, {23, 33}, {33, 9}, {19, -21}}, cx, cy), "#dfe4ea", 4);
  if (p == "cable") return rect(1, 0, w - 2, h, 2, "#3b3f63");
  if (p == "wall") return rect(0, 0, w, h, 4, "#a66cff", 2);
  if (p == "wall_glass") return rect(0, 0, w, h, 0, "#ffffff22");
  return rect(0, 0, w, h, 0, "#ffd23f33");  // sensor
}

std::string toy(Ctx& c) {
  const double x = c.w / 2, y = c.h / 2, sw = 3.5;
  // dx is half the distance between the eyes and dy their offset from the centre of the toy. The
  // white glints sit 1 right and 1 up in both eyes, so the light seems to come from one side.
  auto eyes = [&](double dx, double dy) { return circle(x - dx, y + dy, 4, kInk) + circle(x + dx, y + dy, 4, kInk) + circle(x - dx + 1, y + dy - 1, 1.3, W) + circle(x + dx + 1, y + dy - 1, 1.3, W); };
  // Frames past the eighth repeat the toys, so frame 9 is a duck again. Within a toy, ears and
  // tails come before the head or body that overlaps them.
  switch (c.frame % 8) {
    case 0:  // teddy
      return circle(x - 20, y - 20, 10, "#c98a4b", sw) + circle(x + 20, y - 20, 10, "#c98a4b", sw) + circle(x, y, 27, "#c98a4b", sw) +
             ellipse(x, y + 9, 11, 8, "#f2c894", 2.5) + circle(x, y + 6, 3.5, kInk) + eyes(9, -5);
    case 1:  // duck
      return circle(x, y + 4, 26, "#ffd23f", sw) + path(f("M%.1f %.1f l18 -4 l-2 10 Z", x + 18, y), "#ff9f1c", 2.5) + eyes(6, -6);
    case 2: {  // ball
      // The bands end on the rim of the ball: (28, 0) lies exactly on radius 28, and (26, 10) is
      // 27.9 from the centre.
      return circle(x, y, 28, "#ff595e", sw) + path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", x - 28, y, x, y - 16, x + 28, y), "none", 6, W) +
             path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f", x - 26, y + 10, x, y + 2, x + 26, y + 10), "none", 6, "#3fa7ff");
    }
    case 3: return star(x, y + 2, 30, "#ffd23f", sw) + eyes(7, 0);
    case 4:  // bunny
      return ellipse(x - 10, y - 22, 7, 16, "#ffe0f0", sw) + ellipse(x + 10, y - 22, 7, 16, "#ffe0f0", sw) + circle(x, y + 6, 22, "#ffe0f0", sw) +
             circle(x, y + 10, 3, "#ff7eb9") + eyes(8, 0);
    case 5:  // fish
      // The tail's point at x + 14 is hidden under the body, which reaches x + 20. Seen from the
      // side, the fish needs a single eye and does not use the helper.
      return path(f("M%.1f %.1f l16 -14 l0 28 Z", x + 14, y), "#3fa7ff", sw) + ellipse(x - 4, y, 24, 17, "#3fa7ff", sw) + circle(x - 14, y - 4, 4, kInk);
    case 6:  // dino
      return path(f("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z", x - 26, y + 24, x - 28, y - 24, x + 6, y - 26, x + 30, y - 20, x + 24, y + 24), "#5bd16a", sw) +
             circle(x + 10, y - 14, 4, kInk) + polygon({{x - 22, y - 6}, {x - 14, y - 22}, {x - 8, y - 8}}, "#ffd23f", 2);
    default:  // heart
      // The outline starts at the bottom tip, climbs the left side to the notch at y - 12 and
      // comes down the right as its mirror image.
      return path(f("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z", x, y + 26, x - 40, y, x - 20, y - 30, x, y - 12, x + 20, y - 30,
                    x + 40, y, x, y + 26),
                  "#ff7eb9", sw) + eyes(8, -4);
  }
}

std::string light(Ctx& c) {
  static const char* on[] = {"#ffd23f", "#ff7eb9", "#7fe0ff", "#8cff8c"};
  // A light without an "on" entry is drawn unlit, in grey and without a halo.
  const bool lit = c.art.value("on", false);
  const std::string col = lit ? on[c.frame % 4] : "#8a8fa8";
  std::string s;
  // Adding two hex digits to a six-digit colour sets its alpha: 55 is 85 of 255, about a third.
  // The halo goes first, and 7 of it show round the bulb before the bulb's outline.
  if (lit) s += circle(c.w / 2, c.h / 2, c.w / 2 - 1, col + "55");
  return s + circle(c.w / 2, c.h / 2, c.w / 2 - 8, col, 3) + circle(c.w / 2 - 4, c.h / 2 - 4, 3, "#ffffffaa");
}

// The row of null pointers marks the end of the table, since claw_kinds() hands out a bare pointer
// without a length.
const Kind kinds[] = {{"claw_front", front}, {"claw_part", part}, {"toy", toy}, {"light", light}, {nullptr, nullptr}};

}  // namespace

const Kind* claw_kinds() { return kinds; }

}  // namespace art
