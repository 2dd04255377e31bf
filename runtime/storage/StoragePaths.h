#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace rt {

// Where the game reads its shipped data and writes its saves.
class StoragePaths {
 public:
  StoragePaths() = default;
  StoragePaths(std::filesystem::path save_dir, std::filesystem::path data_root)
      : save_dir_(std::move(save_dir)), data_root_(std::move(data_root)) {}

  // $XDG_DATA_HOME/hillhop, or ~/.local/share/hillhop.
  static std::filesystem::path default_save_dir();

  const std::filesystem::path& save_dir() const { return save_dir_; }
  const std::filesystem::path& data_root() const { return data_root_; }

  // A file of the save folder by its plain name ("progress.map"); none for a name that would
  // leave the folder.
  std::optional<std::filesystem::path> save_file(std::string_view name) const;
  // A data file by its relative path ("maps/summer/summer_0.txt"), resolved inside the data
  // root only; none for a path that would leave it.
  std::optional<std::filesystem::path> data_file(std::string_view relative) const;

  // Makes the save folder if it is missing; false when it cannot be made, or when this game
  // may not write there (another game holds the folder). Every writer asks this first.
  bool ensure_save_dir() const;

  // False for a game that found the save folder held by another: it reads and never writes.
  bool writable() const { return writable_; }
  void set_writable(bool writable) { writable_ = writable; }

 private:
  std::filesystem::path save_dir_;
  std::filesystem::path data_root_;
  bool writable_ = true;
};

// True when relative names a path inside its base: not absolute, no ".." step out of it.
bool is_contained_relative(std::string_view relative);

}  // namespace rt
