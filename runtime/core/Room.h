#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/View.h"

namespace rt {

class World;
class Instance;

// An instance the room places when it starts.
struct Placement {
  std::function<Instance&(World&, double x, double y, double depth)> make;
  double x = 0, y = 0, depth = 0;
};

// One room of the game's table. The runtime knows no room of its own.
struct RoomDef {
  int id = -1;
  std::string name;  // the room's resource name
  int width = 1024, height = 575;
  int speed = 60;  // frame rate while the room runs; 0 keeps the current one
  bool physics = false;
  double gravity_x = 0, gravity_y = 10;  // metres per second squared, screen down is +y
  std::vector<Placement> placed;
  std::function<void(World&)> creation;  // runs after the placed instances are created
};

}  // namespace rt
