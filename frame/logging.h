#pragma once
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace rt {
class World;
}

namespace frame {

// One debug line.
void sd(rt::World& world, std::string_view text);
// One debug line: "====" level times, then the value (texts as they are, anything else as JSON).
int ssd(rt::World& world, const nlohmann::json& value, int level = 1);
// Every value as a debug line of its own, in order.
void dlog(rt::World& world, std::initializer_list<nlohmann::json> values);

// The text of a value in a debug line.
std::string debug_text(const nlohmann::json& value);

}  // namespace frame
