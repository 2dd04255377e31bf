#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// The update store keeps dates as "YYYY-MM-DD HH:MM:SS" (UTC).
std::string date_time_text(std::int64_t seconds_since_epoch);
// None for a text that is not such a date.
std::optional<std::int64_t> parse_date_time(std::string_view text);

}  // namespace services
