/*
 * Turns the text of the table sources into maps from index to position and answers lookups in
 * them. Each getter parses its own source once, on its first call, and keeps the map in a
 * function-local static, so later calls only search it. An index without a row gives nullopt.
 */
#include "frame/dialogs/position_tables.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "frame/dialogs/position_table_sources.h"
#include "runtime/storage/Files.h"

namespace frame {

namespace {

// strtod needs a terminated string, which a view does not promise, so up to 64 characters are
// copied first. On failure s stays where it was.
bool read_number(std::string_view& s, double& out) {
  std::string text(s.substr(0, std::min<std::size_t>(s.size(), 64)));
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return false;
  s.remove_prefix(static_cast<std::size_t>(end - text.c_str()));
  return true;
}

bool expect(std::string_view& s, std::string_view token) {
  if (s.substr(0, token.size()) != token) return false;
  s.remove_prefix(token.size());
  return true;
}

// Example: case "7": return [120,45.5]; gives index 7 and position (120, 45.5). Text after the
// closing bracket is not looked at.
std::optional<std::pair<int, Position>> parse_row(std::string_view line) {
  auto at = line.find("case \"");
  if (at == std::string_view::npos) return std::nullopt;
  line.remove_prefix(at + 6);
  int index = 0;
  auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), index);
  if (ec != std::errc()) return std::nullopt;
  line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  double x = 0, y = 0;
  if (!expect(line, "\": return [") || !read_number(line, x) || !expect(line, ",") || !read_number(line, y) ||
      !expect(line, "]"))
    return std::nullopt;
  return std::make_pair(index, Position{x, y});
}

std::optional<Position> lookup(const std::map<int, Position>& rows, int ind) {
  auto it = rows.find(ind);
  if (it == rows.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::map<int, Position> parse_position_rows(std::string_view source) {
  std::map<int, Position> rows;
  // Lines that do not parse are skipped. emplace keeps the first row when an index appears twice.
  for (const auto& line : rt::split_lines(source).lines)
    if (auto row = parse_row(line)) rows.emplace(row->first, row->second);
  return rows;
}

std::optional<Position> get_text_pos(int ind) {
  static const auto rows = parse_position_rows(kTextPositionSource);
  return lookup(rows, ind);
}

std::optional<Position> get_pic_pos(int ind) {
  static const auto rows = parse_position_rows(kPicPositionSource);
  return lookup(rows, ind);
}

std::optional<Position> get_btn_pos(int ind) {
  static const auto rows = parse_position_rows(kBtnPositionSource);
  return lookup(rows, ind);
}

}  // namespace frame
