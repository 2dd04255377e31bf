#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace frame {

// Highest coin count and counter value a store holds, far below the overflow of the whole
// numbers the game counts in (a launch adds one to "run").
inline constexpr long long kMaxCoins = 999'999'999;
inline constexpr long long kMaxCounter = 1'000'000'000;

// What one key of a store must hold. Whole numbers out of their range read as the nearest
// valid value (so coins are whole and never negative); any other wrong value reads as the
// key's default.
struct StoreValueRule {
  enum class Kind { whole, text, group, flag_list, frontier };
  const char* key;
  Kind kind;
  long long low = 0, high = 0;
  nlohmann::json fallback;
};

std::vector<StoreValueRule> settings_rules();
std::vector<StoreValueRule> update_store_rules();
std::vector<StoreValueRule> progress_rules(int cars_count);

// Puts every key of map that the rules know and that holds a wrong value right, leaving
// missing keys missing; the keys it changed.
std::vector<std::string> repair_store_values(nlohmann::json& map, const std::vector<StoreValueRule>& rules);

// A store number as a whole number within [low, high]: the nearest one, or fallback when it is
// no number.
long long whole_within(const nlohmann::json& value, long long low, long long high, long long fallback);

}  // namespace frame
