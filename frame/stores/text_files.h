#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

// The whole text of a file; empty text when it cannot be read.
std::string file_read_text(const std::filesystem::path& file);
// Replaces the whole file with text; false when it cannot be written.
bool file_write_text(const std::filesystem::path& file, std::string_view text);
// The lines of a text without their line ends.
std::vector<std::string> text_read_lines(std::string_view text);
// Every line followed by CR LF, the last one too.
std::string text_write_lines(const std::vector<std::string>& lines);

}  // namespace frame
