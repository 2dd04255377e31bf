#include "runtime/storage/LineLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "runtime/storage/Files.h"
#include "runtime/storage/ProtectedStore.h"

namespace rt {

namespace {

bool fail(std::string* error, const char* step) {
  if (error) *error = std::string(step) + ": " + std::strerror(errno);
  return false;
}

// The file opened for appending, never through a link; what stands in its place otherwise
// (a link, a folder, a pipe) is set aside first.
int open_for_append(const std::filesystem::path& file) {
  const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = ::open(file.c_str(), flags, 0644);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    if (fd >= 0) ::close(fd);
    else if (errno != ELOOP && errno != EISDIR && errno != ENXIO) return -1;
    if (!protected_store::set_aside(file)) return -1;
  }
  return -1;
}

}  // namespace

bool LineLog::trim_for(std::size_t incoming, std::string* error) const {
  int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return true;  // missing, or a link: open_for_append deals with it
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const auto size = regular ? static_cast<std::size_t>(st.st_size) : 0;
  if (size + incoming <= max_bytes_) {
    ::close(fd);
    return true;
  }
  // Keep the newest lines in half the room (read from the end only, however big the file has
  // grown), so that a trim happens once in many lines.
  std::string tail(std::min(size, max_bytes_ / 2), '\0');
  ssize_t got = ::pread(fd, tail.data(), tail.size(), static_cast<off_t>(size - tail.size()));
  ::close(fd);
  tail.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  auto eol = tail.find('\n');
  return write_text_file(file_, eol == std::string::npos ? std::string() : tail.substr(eol + 1), error);
}

bool LineLog::append(std::string_view line, std::string* error) const {
  if (!trim_for(line.size() + 2, error)) return false;
  int fd = open_for_append(file_);
  if (fd < 0) return fail(error, "cannot open");
  std::string out;
  // A tail cut off in the middle of a line (a kill, a full disc) gets its line end first.
  struct stat st {};
  char last = '\n';
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    int rd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (rd >= 0) {
      if (::pread(rd, &last, 1, st.st_size - 1) != 1) last = '\n';
      ::close(rd);
    }
  }
  if (last != '\n') out += '\n';
  out.append(line);
  out += '\n';
  bool ok = ::write(fd, out.data(), out.size()) == static_cast<ssize_t>(out.size());
  if (!ok) fail(error, "cannot write");
  ::close(fd);
  return ok;
}

}  // namespace rt
