#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/levelgen/TextureTable.h"

namespace levelgen {

// Builds a map file from a level source:
//   {"grounds": [{"texture", "tint": [r, g, b], "depth", "position": [x, y],
//                 "outline": [x0, y0, ...] clockwise on screen, "collision": "roads" | "outline" | "none",
//                 "roads": [{"texture", "points": [[x, y], ...], "closed"?, "detail_points"?}],
//                 "grounds"?, "decorations"?, "objects"?}],
//    "decorations": [{"picture", "position", "depth", "angle"?, "scale"?, "tint"?}],
//    "objects": [{"obj_index", "position", "depth", "angle"?, "sprite"?, ...nested lists?}]}
// Positions are relative to the enclosing entry. Meshes come from the geometry builders; the
// file is checked by the game's reader before it is handed out. Throws std::runtime_error
// naming the entry on a source it cannot build.
class LevelBuilder {
 public:
  explicit LevelBuilder(TextureTable textures) : textures_(std::move(textures)) {}

  std::vector<std::uint8_t> build(const nlohmann::json& source) const;

 private:
  TextureTable textures_;
};

}  // namespace levelgen
