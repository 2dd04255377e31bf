/*
 * Converts between epoch seconds and fixed-width UTC text, in both directions without the local
 * time zone.
 */
#include "services/host/date_time_text.h"

#include <cstdio>
#include <ctime>

namespace services {

std::string date_time_text(std::int64_t seconds_since_epoch) {
  const auto t = static_cast<std::time_t>(seconds_since_epoch);
  std::tm utc{};
  // gmtime_r fails when the year does not fit its field; the result is then empty.
  if (!gmtime_r(&t, &utc)) return "";
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

std::optional<std::int64_t> parse_date_time(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  const std::string whole(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // used must reach 19 as well, so six numbers followed by leftover text are refused.
  if (std::sscanf(whole.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 || used != 19)
    return std::nullopt;
  // Second 60 is let through for leap seconds, and timegm carries it into the next minute.
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  std::tm utc{};
  utc.tm_year = y - 1900;
  utc.tm_mon = mo - 1;
  utc.tm_mday = d;
  utc.tm_hour = h;
  utc.tm_min = mi;
  utc.tm_sec = s;
  return static_cast<std::int64_t>(timegm(&utc));
}

}  // namespace services
