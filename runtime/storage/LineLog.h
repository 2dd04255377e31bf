#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// A file of text lines that only grows at its end and stays within a size: when a line would
// take it past max_bytes, the oldest lines go first. Each line starts on a line of its own,
// even after a cut-off tail. A link or a folder in the file's place is never written through:
// it is moved aside as damage and the file begins afresh.
class LineLog {
 public:
  LineLog(std::filesystem::path file, std::size_t max_bytes) : file_(std::move(file)), max_bytes_(max_bytes) {}

  // False, with the system's reason in *error, when the line cannot be written.
  bool append(std::string_view line, std::string* error = nullptr) const;

 private:
  bool trim_for(std::size_t incoming, std::string* error) const;

  std::filesystem::path file_;
  std::size_t max_bytes_;
};

}  // namespace rt
