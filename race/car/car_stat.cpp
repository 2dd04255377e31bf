/*
 * Reads numbers from JSON records through one guarded lookup, which the flag and stat readers
 * share. A base of 10, a level of 3 and a level_step of 2 give 16.
 */
#include "race/car/car_stat.h"

#include <nlohmann/json.hpp>

namespace race {

double record_number(const nlohmann::json& record, std::string_view key, double fallback) {
  if (!record.is_object()) return fallback;
  auto it = record.find(key);
  return it != record.end() && it->is_number() ? it->get<double>() : fallback;
}

bool record_flag(const nlohmann::json& record, std::string_view key) { return record_number(record, key) > 0.5; }

double car_stat_value(const nlohmann::json& stat) {
  return record_number(stat, "base") + record_number(stat, "level") * record_number(stat, "level_step");
}

}  // namespace race
