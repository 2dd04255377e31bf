/*
 * Gives the paths of save and data files, refusing a relative name that would step out of its base
 * folder; the check reads the text of the name, not the disc.
 */
#include "runtime/storage/StoragePaths.h"

#include <cstdlib>
#include <system_error>

namespace rt {

std::filesystem::path StoragePaths::default_save_dir() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "hillhop";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "hillhop";
  return std::filesystem::path(".hillhop");
}

bool is_contained_relative(std::string_view relative) {
  if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
  std::filesystem::path p(relative);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  int level = 0;
  // "a/../b" goes 1, 0, 1 and passes. "a/../../b" reaches -1 and is refused at once, and "a/.."
  // ends at 0, the base folder itself, which is no file.
  for (const auto& part : p) {
    if (part == "..") {
      if (--level < 0) return false;
    } else if (part != "." && !part.empty()) {
      ++level;
    }
  }
  return level > 0;
}

std::optional<std::filesystem::path> StoragePaths::save_file(std::string_view name) const {
  if (!is_contained_relative(name)) return std::nullopt;
  return save_dir_ / std::filesystem::path(name).lexically_normal();
}

std::optional<std::filesystem::path> StoragePaths::data_file(std::string_view relative) const {
  if (!is_contained_relative(relative)) return std::nullopt;
  return data_root_ / std::filesystem::path(relative).lexically_normal();
}

bool StoragePaths::ensure_save_dir() const {
  if (!writable_) return false;
  std::error_code ec;
  std::filesystem::create_directories(save_dir_, ec);
  // Asked separately because create_directories also returns false for a folder that was already
  // there.
  return std::filesystem::is_directory(save_dir_, ec);
}

}  // namespace rt
