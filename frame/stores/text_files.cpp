/*
 * Reads and writes whole files through the rt file functions and converts between one text and its
 * lines.
 */
#include "frame/stores/text_files.h"

#include "runtime/storage/Files.h"

namespace frame {

std::string file_read_text(const std::filesystem::path& file) {
  return rt::read_text_file(file).value_or("");
}

bool file_write_text(const std::filesystem::path& file, std::string_view text) {
  return rt::write_text_file(file, text);
}

std::vector<std::string> text_read_lines(std::string_view text) { return rt::split_lines(text).lines; }

// The lines "a" and "b" give "a\r\nb\r\n"; an empty list gives empty text.
std::string text_write_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace frame
