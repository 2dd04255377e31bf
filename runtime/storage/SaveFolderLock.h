#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

// One save folder, one game: held for the whole run by the game that saves there, so a second
// game started on the same folder can tell and leave the folder alone. The lock is the
// system's advisory lock on "hillhop.lock" in the folder; it goes with the process, so a game
// that is killed never leaves the folder locked.
class SaveFolderLock {
 public:
  static constexpr const char* kFileName = "hillhop.lock";

  // The lock, or none with the reason in *problem ("held by another game" or the system's error).
  static std::optional<SaveFolderLock> acquire(const std::filesystem::path& dir, std::string* problem = nullptr);

  SaveFolderLock(SaveFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  SaveFolderLock& operator=(SaveFolderLock&&) = delete;
  SaveFolderLock(const SaveFolderLock&) = delete;
  ~SaveFolderLock();

 private:
  explicit SaveFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace rt
