#pragma once

namespace rt {
class World;
}

namespace frame {

inline constexpr int kCarsCount = 14;

// Loads what every screen shares, once per launch: the car and season tables, the progress
// store, the car records and the map lists of each season.
void set_prefs(rt::World& world);

}  // namespace frame
