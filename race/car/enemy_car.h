#pragma once
#include "race/car/car_universal.h"

namespace race {

// A computer-driven opponent: its wheels are plain car_tire.
class enemy_car : public car_universal {};

}  // namespace race
