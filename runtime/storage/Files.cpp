/*
 * Reads and replaces whole files through POSIX descriptors, splits and joins lines, and lists
 * folders by wildcard. Reading opens first and then judges the open descriptor by type and size
 * before any memory is taken. Writing goes to a temporary file that is renamed over the target, so
 * a reader of the target's name finds the old text or the new one, not a half-written mix. The
 * write can be done in one call or split into write_unsynced and a later sync_and_rename on the
 * same temporary path.
 */
#include "runtime/storage/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace rt {

namespace {

// Closes the descriptor it holds when it goes.
struct FileDescriptor {
  // -1 means nothing is held. Code that must see close's result takes the descriptor out with
  // std::exchange, so the destructor does not close it again.
  int fd = -1;
  explicit FileDescriptor(int f) : fd(f) {}
  // A copy would close the same descriptor twice.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::optional<std::string> refuse(std::string* problem, std::string why) {
  if (problem) *problem = std::move(why);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> read_file_bounded(const std::filesystem::path& file, std::size_t max_bytes,
                                             Links links, std::string* problem, bool* missing) {
  if (missing) *missing = false;
  // Non-blocking, so a pipe planted under the name cannot hang the start.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0);
  FileDescriptor f(::open(file.c_str(), flags));
  if (f.fd < 0) {
    // Kept at once, since later library calls may change errno.
    int err = errno;
    if (err == ENOENT && missing) *missing = true;
    if (err == ENOENT) return refuse(problem, "is missing");
    // When links are followed, ELOOP means too many of them in a row, and the system's own text is
    // given instead.
    if (err == ELOOP && links == Links::refuse) return refuse(problem, "is a link");
    return refuse(problem, std::string("cannot be opened: ") + std::strerror(err));
  }
  // Asks the descriptor, not the path, so the type and size belong to the file being read even if
  // the name is replaced meanwhile.
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return refuse(problem, std::string("cannot be read: ") + std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return refuse(problem, "is a folder");
  if (!S_ISREG(st.st_mode)) return refuse(problem, "is not a plain file");
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes)
    return refuse(problem, "is " + std::to_string(st.st_size) + " bytes, above the limit of " +
                               std::to_string(max_bytes));
  // Sized once from fstat: a file that grows during the read is taken up to its earlier size,
  // which keeps max_bytes a true limit.
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    ssize_t n = ::read(f.fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(problem, std::string("cannot be read: ") + std::strerror(errno));
    if (n == 0) break;  // cut while we read: take what is there
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  return text;
}

std::optional<std::string> read_text_file(const std::filesystem::path& file) {
  return read_file_bounded(file, kMaxMapBytes, Links::follow);
}

namespace {

std::string system_error(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // write may take only part of the data; the loop goes on with the rest.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void sync_dir(const std::filesystem::path& dir) {
  // A bare file name has an empty parent path, which stands for the current folder. Failures here
  // are not reported, as the rename has already taken place.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Exclusive creation that never follows a link: whatever is planted under the temporary name
// is not written through. A stale file of an earlier game with our process id is removed once.
int create_temporary(const std::filesystem::path& tmp) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(tmp.c_str(), flags, 0644);
  // O_EXCL stays on for the second try too, so a name taken again in between fails instead of
  // being opened.
  if (fd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0) fd = ::open(tmp.c_str(), flags, 0644);
  return fd;
}

// The whole text into temporary, made exclusively; synced before it is closed when asked. On
// failure the file is removed (when it was ours) and *error names the step.
bool write_temporary(const std::filesystem::path& temporary, std::string_view text, bool sync, std::string* error) {
  std::error_code ec;
  // The error code is not looked at: if the folder could not be made, creating the file fails next
  // and gives the reason.
  if (temporary.has_parent_path()) std::filesystem::create_directories(temporary.parent_path(), ec);
  FileDescriptor f(create_temporary(temporary));
  std::string why;
  // Each step runs only when the one before it succeeded, and errno is turned into text before
  // another call can change it. close is checked as well, because some file systems report a
  // failed write only there.
  if (f.fd < 0) why = system_error("cannot create the temporary file");
  else if (!write_all(f.fd, text)) why = system_error("cannot write");
  else if (sync && ::fsync(f.fd) != 0) why = system_error("cannot sync");
  else if (::close(std::exchange(f.fd, -1)) != 0) why = system_error("cannot close");
  if (why.empty()) return true;
  // The wording of the message decides whether the file is removed, so the "cannot create" text
  // above and this test must change together.
  if (why.rfind("cannot create", 0) != 0) ::unlink(temporary.c_str());  // ours: made above
  if (error) *error = why;
  return false;
}

}  // namespace

bool write_text_file(const std::filesystem::path& file, std::string_view text, std::string* error,
                     FolderSync folder) {
  // The temporary name lies beside the target, as in "a.ini.tmp4242" for process 4242, because
  // rename works only within one file system.
  auto tmp = file;
  tmp += ".tmp" + std::to_string(::getpid());
  if (!write_temporary(tmp, text, true, error)) return false;
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    // The message is built before unlink, which may overwrite errno.
    if (error) *error = system_error("cannot rename");
    ::unlink(tmp.c_str());
    return false;
  }
  if (folder == FolderSync::now) sync_dir(file.parent_path());
  return true;
}

bool write_unsynced(const std::filesystem::path& temporary, std::string_view text, std::string* error) {
  return write_temporary(temporary, text, false, error);
}

bool sync_and_rename(const std::filesystem::path& temporary, const std::filesystem::path& file, std::string* error) {
  // Opened without O_TRUNC, so the text from write_unsynced stays. fsync covers the file's data
  // whichever descriptor wrote it, and it must come before the rename, or a crash could leave the
  // final name on incomplete data.
  FileDescriptor f(::open(temporary.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
  std::string why;
  if (f.fd < 0) why = system_error("cannot open the temporary file");
  else if (::fsync(f.fd) != 0) why = system_error("cannot sync");
  else if (::close(std::exchange(f.fd, -1)) != 0) why = system_error("cannot close");
  else if (::rename(temporary.c_str(), file.c_str()) != 0) why = system_error("cannot rename");
  if (why.empty()) {
    sync_dir(file.parent_path());
    return true;
  }
  ::unlink(temporary.c_str());
  if (error) *error = why;
  return false;
}

bool file_exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

TextLines split_lines(std::string_view text) {
  TextLines out;
  out.ends_with_eol = text.empty() || text.back() == '\n' || text.back() == '\r';
  bool eol_seen = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') continue;
    // CR LF counts as one line end, and a lone CR or LF as one each.
    std::size_t len = (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    if (!eol_seen) {
      out.eol = std::string(text.substr(i, len));
      eol_seen = true;
    }
    out.lines.emplace_back(text.substr(start, i - start));
    // Skips the LF of a CR LF pair; the loop's own ++i passes the first character.
    i += len - 1;
    start = i + 1;
  }
  // Only text after the last line end makes one more line: "a\nb" gives two lines, "a\n" gives
  // one.
  if (start < text.size()) out.lines.emplace_back(text.substr(start));
  return out;
}

// Every line gets the first line end found, so a text with mixed ends comes back with a single
// kind.
std::string join_lines(const TextLines& text) {
  std::string out;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    out += text.lines[i];
    if (i + 1 < text.lines.size() || text.ends_with_eol) out += text.eol;
  }
  return out;
}

bool name_matches(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with one backtrack point.
  std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for nothing; mark remembers where in the name its run would begin to
      // grow.
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // A mismatch lets the last star take one more character and retries. For "abcb" against
      // "*b", the b at index 1 matches but leaves "cb" over, so the star grows to "abc" and the
      // final b matches.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

namespace {
// Names are sorted because directory order is unspecified. An error ends the walk and keeps what
// was found so far, so a missing folder gives an empty list.
template <class Keep>
std::vector<std::string> list_entries(const std::filesystem::path& dir, Keep keep) {
  std::vector<std::string> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (keep(*it)) out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<std::string> list_files(const std::filesystem::path& dir, std::string_view pattern) {
  return list_entries(dir, [&](const std::filesystem::directory_entry& e) {
    // An entry whose type cannot be read counts as no match.
    std::error_code ec;
    return e.is_regular_file(ec) && name_matches(e.path().filename().string(), pattern);
  });
}

std::vector<std::string> list_dirs(const std::filesystem::path& dir) {
  return list_entries(dir, [](const std::filesystem::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec);
  });
}

}  // namespace rt
