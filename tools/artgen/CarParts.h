#pragma once
// The pieces car bodies are built from, in the style of every other picture: thick dark outline,
// flat fills, a soft highlight.
#include <string>

#include "tools/artgen/CarArt.h"

namespace art {

inline constexpr const char* kGlass = "#bfe6ff";
inline constexpr const char* kTyre = "#3b3f63";
inline constexpr const char* kChrome = "#dfe4ea";
inline constexpr const char* kLamp = "#fff3a0";
inline constexpr const char* kTail = "#ff595e";

// A closed outline with its corners rounded by r (boxy vehicles keep straight sides).
std::string rounded(const Pts& pts, double r, const std::string& fill, double sw = 4);
// A tube along a path: an outlined stroke (roll cages, pipes, pillars).
std::string tube(const std::string& d, double width, const std::string& colour);
// A mudguard band over a wheel, grow pixels outside the tyre and t thick.
std::string fender(const CarWheel& w, double grow, double t, const std::string& fill);
// The dark wells the wheel pictures turn in.
std::string wells(const CarArt& a);
// A window pane with a glint.
std::string glass(double x, double y, double w, double h, double rx);
// A ladder of two rails and rungs from (xa, ya) to (xb, yb), half as wide as half_w.
std::string ladder(double xa, double ya, double xb, double yb, double half_w);
// A child's head looking out of a window (bus passengers, the ice-cream seller).
std::string passenger(double cx, double cy, double r, int look);

}  // namespace art
