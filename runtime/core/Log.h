#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The run's debug log: every line goes to stderr (unless muted) and stays in a bounded
// history that tests read back.
class Log {
 public:
  explicit Log(bool echo = true, std::size_t history = 20000) : echo_(echo), capacity_(history) {}

  void line(std::string_view text);
  void set_echo(bool echo) { echo_ = echo; }

  const std::deque<std::string>& history() const { return lines_; }
  // Lines that begin with prefix, oldest first.
  std::vector<std::string> lines_starting_with(std::string_view prefix) const;
  bool contains(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  bool echo_;
  std::size_t capacity_;
  std::deque<std::string> lines_;
};

}  // namespace rt
