/*
 * Keeps the newest lines in memory, up to capacity_, so the searches find nothing older than that.
 */
#include "runtime/core/Log.h"

#include <cstdio>

namespace rt {

void Log::line(std::string_view text) {
  if (echo_) {
    // A string_view need not end in a null character, so the length is passed along.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
  lines_.emplace_back(text);
  if (lines_.size() > capacity_) lines_.pop_front();
}

std::vector<std::string> Log::lines_starting_with(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (std::string_view(l).substr(0, prefix.size()) == prefix) out.push_back(l);
  return out;
}

bool Log::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace rt
