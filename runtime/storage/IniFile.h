#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace rt {

// An INI file: [sections] of key=value lines. Values are texts; numbers are read and written
// through them. Unknown or broken lines are kept out, never fatal.
class IniFile {
 public:
  static IniFile load(const std::filesystem::path& file);  // empty when missing
  static IniFile parse(std::string_view text);
  bool save(const std::filesystem::path& file) const;
  std::string text() const;

  bool has(std::string_view section, std::string_view key) const;
  std::string read_string(std::string_view section, std::string_view key, std::string_view fallback) const;
  double read_real(std::string_view section, std::string_view key, double fallback) const;
  void write_string(std::string_view section, std::string_view key, std::string_view value);
  void write_real(std::string_view section, std::string_view key, double value);

 private:
  std::map<std::string, std::map<std::string, std::string>, std::less<>> sections_;
};

}  // namespace rt
