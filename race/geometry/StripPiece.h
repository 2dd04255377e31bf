#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "race/geometry/BuilderPiece.h"
#include "race/geometry/Path.h"
#include "race/map/MapVertex.h"
#include "runtime/core/Instance.h"
#include "runtime/physics/Body.h"

namespace race {

// The fields that the strip builders read from and write to their caller: a ground picture laid
// in columns along a path or along a height table (x to y).
struct StripPiece {
  PictureFrame ground_sprite;
  Path path_road;
  std::map<double, double> map_points;
  double min_x = 0, max_x = 0, step_x_coordinates = 64;
  // Fills map_points before vertex_refresh_path reads it; the caller decides how.
  std::function<void(StripPiece&)> map_points_refresh;

  std::optional<Mesh> vertex;                // pairs of top and bottom vertices: a strip
  std::vector<std::array<double, 2>> chain;  // the open chain's points, when built with one
  // The instance the chain is bound to (none: the chain is only gathered) and the bound chain.
  rt::Instance* instance = nullptr;
  rt::FixtureId binded = rt::kNoFixture;
};

}  // namespace race
