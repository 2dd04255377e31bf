#pragma once
#include "runtime/core/Instance.h"

namespace race {

// The driver's arm, drawn behind the car body; its figure moves and animates it.
class car_driver_arm : public rt::Instance {};

}  // namespace race
