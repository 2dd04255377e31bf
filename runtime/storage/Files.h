#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Whole text files, line splitting, existence and listing.

std::optional<std::string> read_text_file(const std::filesystem::path& file);
// Replaces the whole file through a temporary file and a rename.
bool write_text_file(const std::filesystem::path& file, std::string_view text);
bool file_exists(const std::filesystem::path& file);

// A text split into lines without their line ends, remembering how it was written, so that
// join_lines(split_lines(t)) == t for a text whose lines end alike.
struct TextLines {
  std::vector<std::string> lines;
  std::string eol = "\r\n";      // the first line end found, or CR LF
  bool ends_with_eol = true;     // whether the last line had one
};
TextLines split_lines(std::string_view text);
std::string join_lines(const TextLines& text);

// Regular files in dir whose names match pattern ('*' any run, '?' one character), sorted
// by name; empty when dir is missing.
std::vector<std::string> list_files(const std::filesystem::path& dir, std::string_view pattern);
// Sub-folders of dir, sorted by name.
std::vector<std::string> list_dirs(const std::filesystem::path& dir);
bool name_matches(std::string_view name, std::string_view pattern);

}  // namespace rt
