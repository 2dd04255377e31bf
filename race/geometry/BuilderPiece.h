#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>

namespace race {

// The fields of a terrain piece that the geometry builders work with: its position, its tint
// (blue * 65536 + green * 256 + red) and its map record with "origin_pos", "local_pos" and
// "_roads" as the map loader leaves them.
struct BuilderPiece {
  double x = 0, y = 0;
  std::uint32_t blend = 0xffffff;
  nlohmann::json data = nlohmann::json::object();
};

// Where a picture's first frame sits on its texture, and its size in pixels.
struct PictureFrame {
  double width = 1, height = 1;
  double left = 0, top = 0, right = 1, bottom = 1;
};

}  // namespace race
