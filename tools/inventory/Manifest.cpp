/*
 * Turns a loaded Inventory into the JSON manifest, list by list and in inventory order. Entries
 * the registry could not look up are left out, optional fields are written only when set, and
 * shader and curve entries pass through unchanged.
 */
#include "tools/inventory/Manifest.h"

namespace inventory {

using nlohmann::json;

nlohmann::json manifest(const Inventory& inv) {
  // All six lists are created up front, so an empty kind still appears as an empty list.
  json m = {{"sprites", json::array()}, {"sounds", json::array()}, {"fonts", json::array()},
            {"skeletons", json::array()}, {"shaders", json::array()}, {"curves", json::array()}};
  for (const auto& p : inv.pictures) {
    if (!p.name) continue;  // opened by path, not through the registry
    json s = {{"name", *p.name}, {"file", p.file}, {"frames", p.frames}, {"precise", false}};
    if (p.number) s["number"] = *p.number;
    if (p.xorig) s["xorig"] = *p.xorig;
    if (p.yorig) s["yorig"] = *p.yorig;
    m["sprites"].push_back(s);
  }
  for (const auto& s : inv.sounds) {
    // Unlike a sprite, a sound may be registered by its number alone; only one with neither is
    // skipped.
    if (!s.name && !s.number) continue;
    json e = {{"file", s.file}};
    if (s.number) e["number"] = *s.number;
    if (s.name) e["name"] = *s.name;
    m["sounds"].push_back(e);
  }
  for (const auto& f : inv.fonts)
    m["fonts"].push_back({{"name", f.name}, {"size", f.size}, {"bold", f.bold}, {"families", f.families}});
  for (const auto& k : inv.skeletons) {
    if (!k.name) continue;
    json e = {{"name", *k.name}, {"file", k.file}};
    if (k.number) e["number"] = *k.number;
    m["skeletons"].push_back(e);
  }
  for (const auto& e : inv.shaders) m["shaders"].push_back(e);
  for (const auto& e : inv.curves) m["curves"].push_back(e);
  return m;
}

}  // namespace inventory
