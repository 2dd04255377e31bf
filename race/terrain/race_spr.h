#pragma once
#include "race/terrain/map_object.h"

namespace race {

// A decoration picture placed by the map, drawn at its depth with its own turn, scale and tint.
class race_spr : public map_object {
 public:
  void on_draw() override;
};

}  // namespace race
