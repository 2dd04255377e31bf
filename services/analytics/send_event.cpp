#include "services/analytics/send_event.h"

#include <nlohmann/json.hpp>

#include "platform/analytics_sdk.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"

namespace services {

namespace {

// A value between quotes. Room names, words and numbers stand as they are; a quote, a
// backslash or a control character is escaped so that the text stays JSON, and bytes that are
// no UTF-8 become U+FFFD.
std::string quoted(const std::string& value) {
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string event_json(const std::vector<std::string>& v) {
  if (v.empty()) return "";
  if (v.size() == 1) return std::string("{").append(quoted(v[0])).append(":\"\"}");
  std::string text = quoted(v.back());
  for (std::size_t i = v.size() - 1; i-- > 0;)
    text = std::string("{").append(quoted(v[i])).append(":").append(text).append("}");
  return text;
}

std::string event_debug_line(const std::string& name, const std::vector<std::string>& v) {
  if (v.empty()) return "$$" + name;
  std::string line = "$$ " + name;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) line += "->" + v[i];
  line += (v.size() == 3 ? ":  " : ": ") + v.back();
  return line;
}

void send_event(rt::World& world, const std::string& name, const std::vector<std::string>& values) {
  if (values.size() > 5) return;
  if (values.empty())
    sdk::Analytics_reportEvent(world, name);
  else
    sdk::Analytics_reportEvent_ext(world, name, event_json(values));
  if (world.state<rt::Launch>().os == rt::kOsDesktop) world.log().line(event_debug_line(name, values));
}

}  // namespace services
