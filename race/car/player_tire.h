#pragma once
#include "race/car/car_tire.h"

namespace race {

// A wheel of the player's car. The road props it meets (coins, mud, springboards, parked
// cars) answer through this type once they are in the race.
class player_tire : public car_tire {};

}  // namespace race
