#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Bracket depth allowed in any JSON text the game reads before it is parsed at all: the JSON
// library parses deep trees fine but copies, prints and frees them recursively, so a file
// nesting 100,000 deep would overflow the stack later, on every launch.
inline constexpr int kMaxJsonNesting = 200;

// Deepest bracket nesting of a JSON text, counting outside strings only.
int json_nesting(std::string_view text);

// The JSON value of text, or none with the reason in *problem: not JSON, or nesting deeper
// than kMaxJsonNesting.
std::optional<nlohmann::json> parse_json(std::string_view text, std::string* problem = nullptr);

}  // namespace rt
