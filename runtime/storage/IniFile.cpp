/*
 * Parses INI text into a map of sections, each a map of keys to text, and writes it back. Both
 * maps are sorted, so saved text comes out in name order, and comments and skipped lines of the
 * source are not kept. Numbers pass through the text calls, so the cleaning in write_string covers
 * them too.
 */
#include "runtime/storage/IniFile.h"

#include <charconv>
#include <cstdio>

#include "runtime/storage/Files.h"

namespace rt {

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view unquote(std::string_view s) {
  // Takes off one pair of quotes; the size test keeps a lone quote from counting as both ends.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}
}  // namespace

IniFile IniFile::load(const std::filesystem::path& file) {
  auto text = read_file_bounded(file, kMaxStoreBytes, Links::refuse);  // kept in the save folder
  return text ? parse(*text) : IniFile{};
}

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  // Keys before the first header go under the empty name, which text() writes as "[]" and parse
  // reads back the same way.
  std::string section;
  for (const auto& raw : split_lines(text).lines) {
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      auto close = line.find(']');
      // A header without "]" is skipped, and the keys after it stay in the section before.
      if (close != std::string_view::npos) section = std::string(trim(line.substr(1, close - 1)));
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key(trim(line.substr(0, eq)));
    if (key.empty()) continue;
    // Splitting at the first "=" lets values contain more of them. Trimming comes before
    // unquoting, so spaces inside quotes survive, and a repeated key keeps its last value.
    ini.sections_[section][key] = std::string(unquote(trim(line.substr(eq + 1))));
  }
  return ini;
}

std::string IniFile::text() const {
  std::string out;
  for (const auto& [name, keys] : sections_) {
    out += "[" + name + "]\r\n";
    for (const auto& [k, v] : keys) out += k + "=\"" + v + "\"\r\n";
  }
  return out;
}

bool IniFile::save(const std::filesystem::path& file) const { return write_text_file(file, text()); }

bool IniFile::has(std::string_view section, std::string_view key) const {
  auto s = sections_.find(section);
  // Only the outer map can be searched with a string_view; the inner one needs a std::string.
  return s != sections_.end() && s->second.count(std::string(key));
}

std::string IniFile::read_string(std::string_view section, std::string_view key, std::string_view fallback) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return std::string(fallback);
  auto k = s->second.find(std::string(key));
  return k == s->second.end() ? std::string(fallback) : k->second;
}

double IniFile::read_real(std::string_view section, std::string_view key, double fallback) const {
  std::string v = read_string(section, key, "");
  double out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole text must be a number: "12px" or an empty value gives fallback.
  return ec == std::errc() && end == v.data() + v.size() && !v.empty() ? out : fallback;
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
  std::string clean(value);
  // These characters would break the quoted one-line form that text() writes.
  std::erase_if(clean, [](char c) { return c == '\r' || c == '\n' || c == '"'; });
  sections_[std::string(section)][std::string(key)] = clean;
}

void IniFile::write_real(std::string_view section, std::string_view key, double value) {
  char buf[32];
  // 17 significant digits tell any two finite doubles apart: 0.1 is written as
  // 0.10000000000000001.
  std::snprintf(buf, sizeof buf, "%.17g", value);
  write_string(section, key, buf);
}

}  // namespace rt
