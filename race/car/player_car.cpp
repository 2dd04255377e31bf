#include "race/car/player_car.h"

#include "race/car/player_tire.h"
#include "runtime/core/World.h"

namespace race {

car_tire& player_car::make_tire(double at_x, double at_y, double at_depth) {
  return world().create<player_tire>(at_x, at_y, at_depth);
}

}  // namespace race
