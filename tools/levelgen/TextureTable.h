#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "race/geometry/BuilderPiece.h"

namespace levelgen {

// The ground and road pictures a level may name, with the size the art is drawn at: the ground
// repeats every picture width, a road band hangs its picture's height below the road.
class TextureTable {
 public:
  // {"spr_name": {"file": "...", "width": w, "height": h}, ...}; throws on a malformed entry.
  explicit TextureTable(const nlohmann::json& table);
  // Throws std::runtime_error naming the picture when it is not listed.
  const race::PictureFrame& frame(const std::string& name) const;

 private:
  std::map<std::string, race::PictureFrame> frames_;
};

}  // namespace levelgen
