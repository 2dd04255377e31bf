#pragma once
#include <map>
#include <string>
#include <string_view>

#include "runtime/motion/Curve.h"

namespace rt {

class World;

// The curves of the data root's assets.json ("curves": [{"name", "file"}]), read on first use.
struct CurveLibrary {
  bool manifest_read = false;
  std::map<std::string, std::string, std::less<>> files;  // name -> file relative to the data root
  std::map<std::string, Curve, std::less<>> loaded;
};

// The named curve. A curve that is not listed or whose file is bad is flat at 1, with one log
// line, so whoever scales by it carries on unchanged.
const Curve& curve(World& world, std::string_view name);

}  // namespace rt
