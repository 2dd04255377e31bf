/*
 * Writes debug lines to the world's log, with debug_text turning JSON values into text for ssd and
 * dlog.
 */
#include "frame/logging.h"

#include <nlohmann/json.hpp>

#include "runtime/core/World.h"

namespace frame {

std::string debug_text(const nlohmann::json& value) {
  // dump() would put quotes around a text and escape its special characters.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

void sd(rt::World& world, std::string_view text) { world.log().line(text); }

int ssd(rt::World& world, const nlohmann::json& value, int level) {
  std::string line;
  // Level 2 gives eight equals signs; zero or less gives none.
  for (int i = 0; i < level; ++i) line += "====";
  world.log().line(line + debug_text(value));
  return 1;
}

void dlog(rt::World& world, std::initializer_list<nlohmann::json> values) {
  for (const auto& v : values) world.log().line(debug_text(v));
}

}  // namespace frame
