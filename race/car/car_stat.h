#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace race {

// A car_stat's value: "base" + "level" x "level_step". A stat that is missing or not numbers
// reads 0, so a damaged record drives (badly) rather than stops the game.
double car_stat_value(const nlohmann::json& stat);

// A number of a record; fallback when the key is missing or not a number.
double record_number(const nlohmann::json& record, std::string_view key, double fallback = 0);

// A car record's flag: true above 0.5.
bool record_flag(const nlohmann::json& record, std::string_view key);

}  // namespace race
