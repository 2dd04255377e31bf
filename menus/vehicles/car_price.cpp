/*
 * Turns a fixed table into a JSON array whose position is the car index, so entry 2 becomes price
 * 200 with ads 1; reordering the rows would move prices to other cars.
 */
#include "menus/vehicles/car_price.h"

#include <nlohmann/json.hpp>

namespace menus {

nlohmann::json init_cars_monetization() {
  struct Entry {
    int price, ads;
  };
  static constexpr Entry kTable[] = {{0, 0},   {0, 0},   {200, 1}, {200, 0}, {400, 1}, {500, 1}, {600, 0},
                                     {650, 1}, {700, 0}, {750, 1}, {800, 1}, {850, 0}, {900, 1}, {950, 1}};
  nlohmann::json cars = nlohmann::json::array();
  for (const auto& e : kTable) cars.push_back({{"price", e.price}, {"ads", e.ads}});
  return cars;
}

}  // namespace menus
