/*
 * Measures bracket nesting in a flat scan, and parses only text that stays within the limit.
 */
#include "runtime/storage/JsonText.h"

#include <algorithm>

namespace rt {

int json_nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"')
      in_string = true;
    else if (c == '[' || c == '{')
      deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}')
      --depth;
  }
  return deepest;
}

std::optional<nlohmann::json> parse_json(std::string_view text, std::string* problem) {
  if (json_nesting(text) > kMaxJsonNesting) {
    if (problem) *problem = "JSON nests deeper than " + std::to_string(kMaxJsonNesting) + " levels";
    return std::nullopt;
  }
  // With exceptions off, bad input comes back as a discarded value.
  auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    if (problem) *problem = "is not JSON";
    return std::nullopt;
  }
  return value;
}

}  // namespace rt
