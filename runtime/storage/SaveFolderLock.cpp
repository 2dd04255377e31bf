/*
 * Holds the save folder by an exclusive flock on one open descriptor. acquire opens the lock file
 * and hands the descriptor to the object it returns, and the destructor closes it, which releases
 * the lock.
 */
#include "runtime/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace rt {

std::optional<SaveFolderLock> SaveFolderLock::acquire(const std::filesystem::path& dir, std::string* problem) {
  auto fail = [&](std::string why) -> std::optional<SaveFolderLock> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const auto file = dir / kFileName;
  // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and the
  // lock with it.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0 && errno == ELOOP) {
    // A link planted under the lock's name is damage like any other: replace it.
    ::unlink(file.c_str());
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) return fail(std::string("cannot open ") + file.string() + ": " + std::strerror(errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Read before close, which may change errno.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return fail("another game is using it");
    return fail(std::string("cannot lock ") + file.string() + ": " + std::strerror(err));
  }
  return SaveFolderLock(fd);
}

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace rt
