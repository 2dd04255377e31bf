/*
 * Tests the type before reading, since get<std::string> throws on a number or null.
 */
#include "services/host/callback_text.h"

#include <nlohmann/json.hpp>

namespace services {

std::string callback_text(const nlohmann::json& m, const char* key) {
  if (!m.is_object()) return "";
  auto it = m.find(key);
  return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace services
