#pragma once
#include <nlohmann/json_fwd.hpp>

namespace menus {

// The price table of the 14 cars, by car index: {"price": coins that open the car, "ads": 1
// when the car is open on the vehicle screen whatever its stored lock}. A new array each call.
nlohmann::json init_cars_monetization();

}  // namespace menus
