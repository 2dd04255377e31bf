#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace services {

// A text field of an asynchronous callback's map ("id", "event"); "" when the map lacks it or it
// holds something else, so a malformed callback is ignored rather than thrown on.
std::string callback_text(const nlohmann::json& message, const char* key);

}  // namespace services
