/*
 * Checks stored values against tables of rules, one each for settings, updates and progress, and
 * puts wrong ones right in place. repair_store_values walks the rules, repaired picks the check by
 * the rule's kind, and whole_within corrects the numbers in plain values, flag lists and the
 * season and map pair alike. The fallbacks repeat the maps built by default_settings,
 * default_update_store and default_progress, so a changed default has to be changed in both
 * places.
 */
#include "frame/stores/store_values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

namespace frame {

namespace {

using Kind = StoreValueRule::Kind;
using nlohmann::json;

StoreValueRule whole(const char* key, long long low, long long high, long long fallback) {
  return {key, Kind::whole, low, high, fallback};
}

// Integers of any width as a long long, the huge ones saturated.
std::optional<long long> as_whole(const json& v) {
  // Unsigned comes first because is_number_integer is true for it too, and a value above LLONG_MAX
  // would turn negative in the plain conversion.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(u);
  }
  if (v.is_number_integer()) return v.get<long long>();
  return std::nullopt;
}

bool is_whole_within(const json& v, long long low, long long high) {
  auto n = as_whole(v);
  return n && *n >= low && *n <= high;
}

json repaired_flags(const json& value, const json& fallback) {
  // Starting from the fallback fixes the length: with 14 cars, a saved list of 3 keeps its 3 flags
  // and takes the other 11 from the defaults, and entries past 14 are dropped.
  json out = fallback;
  if (!value.is_array()) return out;
  for (std::size_t i = 0; i < out.size() && i < value.size(); ++i)
    out[i] = whole_within(value[i], 0, 1, out[i].get<long long>());
  return out;
}

json repaired_frontier(const json& value, const json& fallback) {
  if (!value.is_object()) return fallback;
  json out = value;
  for (const char* key : {"season", "map"}) {
    long long high = key[0] == 's' ? 2 : 999;
    out[key] = whole_within(value.contains(key) ? value[key] : json(), 0, high, fallback[key].get<long long>());
  }
  return out;
}

json repaired(const json& value, const StoreValueRule& rule) {
  switch (rule.kind) {
    case Kind::whole:
      if (is_whole_within(value, rule.low, rule.high)) return value;
      return whole_within(value, rule.low, rule.high, rule.fallback.get<long long>());
    case Kind::text:
      return value.is_string() ? value : rule.fallback;
    case Kind::group:
      return value == json(0) || value == "monetization_a" || value == "monetization_b" ? value : rule.fallback;
    case Kind::flag_list:
      return repaired_flags(value, rule.fallback);
    case Kind::frontier:
      return repaired_frontier(value, rule.fallback);
  }
  return rule.fallback;
}

}  // namespace

long long whole_within(const json& value, long long low, long long high, long long fallback) {
  if (auto n = as_whole(value)) return std::clamp(*n, low, high);
  if (!value.is_number_float()) return fallback;
  double d = value.get<double>();
  if (!std::isfinite(d)) return fallback;
  // Rounds down, then clamps while still a double so that the cast cannot overflow: for 0 to 999,
  // 12.9 gives 12, -0.5 gives 0 and 1e300 gives 999.
  return static_cast<long long>(std::clamp(std::floor(d), static_cast<double>(low), static_cast<double>(high)));
}

std::vector<StoreValueRule> settings_rules() {
  return {{"remote_group", Kind::group, 0, 0, 0}, whole("rate", 0, 1, 0),
          whole("music", 0, 1, 1),                whole("sound", 0, 1, 1),
          {"lang", Kind::text, 0, 0, "XX"},       whole("run", 0, kMaxCounter, 0),
          whole("tutor_puzzle", 0, kMaxCounter, 0), whole("tutor_gas", 0, kMaxCounter, 0),
          whole("tutor_action", 0, kMaxCounter, 0), whole("tutor_wash", 0, kMaxCounter, 0)};
}

std::vector<StoreValueRule> update_store_rules() {
  return {whole("flexible_start", 0, kMaxCounter, 0), whole("immediate_start", 0, 1, 0),
          {"last_showFlex", Kind::text, 0, 0, "2001-06-12 10:49:15"}};
}

std::vector<StoreValueRule> progress_rules(int cars_count) {
  json flags = json::array();
  for (int i = 0; i < cars_count; ++i) flags.push_back(i < 2 ? 0 : 1);
  // With no cars the range of cur_car_ind becomes 0 to 0 rather than 0 to -1, as std::clamp needs
  // low not above high.
  return {{"cars_progress", Kind::flag_list, 0, 1, flags},
          whole("money", 0, kMaxCoins, 0),
          whole("cur_car_ind", 0, cars_count > 0 ? cars_count - 1 : 0, 0),
          whole("cur_map_ind", 0, 999, 0),
          whole("cur_season_ind", 0, 2, 0),
          {"maps_progress", Kind::frontier, 0, 0, {{"season", 0}, {"map", 0}}},
          whole("new_season", -1, 2, -1)};
}

std::vector<std::string> repair_store_values(json& map, const std::vector<StoreValueRule>& rules) {
  std::vector<std::string> changed;
  for (const auto& rule : rules) {
    auto it = map.find(rule.key);
    // load_progress depends on this skip: it tells by an absent new_season that the key has to be
    // added.
    if (it == map.end()) continue;
    json good = repaired(*it, rule);
    if (good == *it) continue;
    *it = std::move(good);
    changed.emplace_back(rule.key);
  }
  return changed;
}

}  // namespace frame
