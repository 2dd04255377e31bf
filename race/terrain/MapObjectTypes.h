#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include "race/terrain/map_object.h"
#include "runtime/core/World.h"

namespace race {

// The object types a map record may name by its "obj_index", and the names already reported as
// missing, so that a map naming a type this build does not make says so once and goes on.
struct MapObjectTypes {
  using Factory = std::function<map_object&(rt::World&, double x, double y, double depth)>;
  std::map<std::string, Factory, std::less<>> by_name;
  std::set<std::string, std::less<>> reported_missing;
};

template <class T>
MapObjectTypes::Factory map_object_factory() {
  return [](rt::World& w, double x, double y, double depth) -> map_object& { return w.create<T>(x, y, depth); };
}

}  // namespace race
