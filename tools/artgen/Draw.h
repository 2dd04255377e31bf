#pragma once
// One drawing function per kind of picture ("art" "kind" in the inventory). Each returns the SVG
// elements of one frame of w x h pixels, drawn in the frame's own coordinates.
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/Svg.h"
#include "tools/inventory/Inventory.h"

namespace art {

struct Ctx {
  const inventory::Inventory& inv;
  const nlohmann::json& art;
  int frame;
  double w, h;
  Random rnd;
  std::string s(const char* key, const std::string& fallback = "") const {
    return art.contains(key) ? art[key].get<std::string>() : fallback;
  }
  double n(const char* key, double fallback = 0) const {
    return art.contains(key) ? art[key].get<double>() : fallback;
  }
  double stroke() const { return std::max(1.5, std::min(w, h) / 28.0); }
};

using Drawer = std::string (*)(Ctx&);

// Points of an outline, and the white every drawer highlights with.
using Pts = std::vector<std::pair<double, double>>;
inline constexpr const char* W = "#ffffff";

inline Pts shift(Pts p, double dx, double dy) {
  for (auto& q : p) q = {q.first + dx, q.second + dy};
  return p;
}

Drawer drawer(const std::string& kind);   // nullptr for an unknown kind
// The frame size of a picture whose inventory entry leaves it to the generator.
std::pair<int, int> natural_size(const inventory::Picture& pic, const inventory::Inventory& inv);

// White icon with a dark outline, centred at (cx, cy), about s pixels across.
std::string icon(const std::string& name, double cx, double cy, double s);

// Shared with other drawers.
std::string box_picture(const std::string& style, double w, double h);
// The size of a car's body picture: room for all its drawing around the body's origin.
std::pair<int, int> car_picture_size(const inventory::Car& car);
std::string wheel(double cx, double cy, double r, const std::string& hub);

// Per-file tables, merged by drawer().
struct Kind {
  const char* name;
  Drawer draw;
};
const Kind* ui_kinds();
const Kind* race_kinds();
const Kind* world_kinds();
const Kind* car_kinds();
const Kind* rig_kinds();
const Kind* claw_kinds();
const Kind* brand_kinds();

}  // namespace art
