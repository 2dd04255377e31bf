#pragma once
#include <cstddef>
#include <string>

namespace rt {
class World;
}

namespace sdk {

// The analytics SDK's stand-in: no event leaves the machine; each is appended as one JSON
// line to "analytics.jsonl" in the save folder, which keeps its newest lines within
// kMaxAnalyticsBytes.
void Analytics_reportEvent(rt::World& world, const std::string& name);
void Analytics_reportEvent_ext(rt::World& world, const std::string& name, const std::string& json_text);

inline constexpr const char* kAnalyticsFile = "analytics.jsonl";
inline constexpr std::size_t kMaxAnalyticsBytes = 512u << 10;

}  // namespace sdk
