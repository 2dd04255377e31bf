/*
 * Keeps a JSON map in a file under a header line with a checksum, beside a previous copy and a few
 * damaged files set aside. Saving first refreshes the previous copy from a current file that
 * decodes, then replaces the current one. Loading tries the current file, then the previous copy.
 * A save that was cut off leaves a whole temporary file, which finish_cut_off_save can bring in;
 * it must run before remove_leftovers, which deletes such files.
 */
#include "runtime/storage/ProtectedStore.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "runtime/storage/JsonText.h"

namespace rt::protected_store {

namespace {

// A store file is this text, 16 hex digits, a line feed and the body.
constexpr std::string_view kMagic = "hillhop-store 1 ";
constexpr std::string_view kDamagedTag = ".damaged-";

// 64-bit FNV-1a, wrapping on overflow. Bytes are taken as unsigned, so those above 127 are not
// sign-extended. A change here would make existing files fail their checksum.
std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string hex(std::uint64_t v) {
  // Sixteen digits and the closing null. The zero padding matters, as decode expects exactly 16.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

std::filesystem::path with_suffix(const std::filesystem::path& file, const std::string& suffix) {
  auto out = file;
  out += suffix;
  return out;
}

bool is_trailing_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The number n of "<name>.damaged-<n>", or -1 for any other entry.
long damaged_number(const std::string& entry, const std::string& name) {
  std::string prefix = name + std::string(kDamagedTag);
  if (entry.size() <= prefix.size() || entry.compare(0, prefix.size(), prefix) != 0) return -1;
  std::string digits = entry.substr(prefix.size());
  // At most nine digits, so that stol cannot overflow a long.
  if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stol(digits);
}

// Sorted upwards: set_aside takes the last as the highest number in use and removes from the
// front.
std::vector<long> damaged_numbers(const std::filesystem::path& file) {
  std::vector<long> numbers;
  std::error_code ec;
  const auto dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const std::string name = file.filename().string();
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (long n = damaged_number(it->path().filename().string(), name); n >= 0) numbers.push_back(n);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Tests and renames in one step. If the name is taken, errno is EEXIST, which tells set_aside to
  // try the next number.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: the name was free when counted, and only the game that
  // holds the folder sets files aside.
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link also counts as taken.
  if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) return false;
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

// The body must not end in white space: decode strips that before it checks the sum. The compact
// text from dump() has none.
std::string seal(std::string_view body) { return std::string(kMagic) + hex(fnv1a(body)) + "\n" + std::string(body); }

std::string encode(const nlohmann::json& map) { return seal(map.dump()); }

std::optional<nlohmann::json> decode(std::string_view text, std::string* problem) {
  auto refuse = [&](const char* why) -> std::optional<nlohmann::json> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  if (text.substr(0, kMagic.size()) != kMagic) return refuse("is not a store file");
  text.remove_prefix(kMagic.size());
  auto eol = text.find('\n');
  // Position 16 means exactly the checksum's digits stand before the line end; it also makes the
  // fixed cuts below valid.
  if (eol != 16) return refuse("has no checksum line");
  std::string_view sum = text.substr(0, 16), body = text.substr(17);
  // A text editor that saves the file adds a line end; that is not damage.
  while (!body.empty() && is_trailing_space(body.back())) body.remove_suffix(1);
  if (hex(fnv1a(body)) != sum) return refuse("fails its checksum");
  std::string why;
  auto value = parse_json(body, &why);
  if (!value) {
    if (problem) *problem = why;
    return std::nullopt;
  }
  // A list or a bare number may be sound JSON with a good checksum and is still refused.
  if (!value->is_object()) return refuse("holds no map");
  return value;
}

std::filesystem::path previous_copy(const std::filesystem::path& file) { return with_suffix(file, ".prev"); }

// Returns the file's text, not its map, so that the previous copy can be made byte for byte.
std::optional<std::string> good_current(const std::filesystem::path& file) {
  auto current = read_file_bounded(file, kMaxStoreBytes, Links::refuse);
  if (current && decode(*current)) return current;
  return std::nullopt;
}

namespace {

void keep_as_previous(const std::filesystem::path& file, const std::string& current, FolderSync folder) {
  const auto previous = previous_copy(file);
  // A previous copy that is missing or unreadable reads as none, which differs from current, so it
  // is written anew. A failed write is not reported and does not stop the save.
  if (read_file_bounded(previous, kMaxStoreBytes, Links::refuse) != current)
    write_text_file(previous, current, nullptr, folder);
}

}  // namespace

bool save(const std::filesystem::path& file, const nlohmann::json& map, std::string* error) {
  const std::string text = encode(map);
  // The copy before this save is made only from a current file that checks out, so a damaged
  // current file never replaces a good previous copy. Every write costs syncs, and the start-up
  // saves the same settings several times over: a file that already holds the very bytes it
  // would get is left as it is, and the store's write syncs the folder for both renames.
  if (auto current = good_current(file)) {
    const bool unchanged = *current == text;
    // When nothing else will be written, no later write syncs the folder, so this one must.
    keep_as_previous(file, *current, unchanged ? FolderSync::now : FolderSync::by_next_write);
    if (unchanged) return true;
  }
  return write_text_file(file, text, error);
}

// The late half of a save whose text already went out through write_unsynced. With no written file
// it only refreshes the previous copy.
bool commit(const std::filesystem::path& file, const std::optional<std::filesystem::path>& written,
            std::string* error) {
  if (auto current = good_current(file))
    keep_as_previous(file, *current, written ? FolderSync::by_next_write : FolderSync::now);
  return !written || sync_and_rename(*written, file, error);
}

namespace {

struct CutOff {
  std::filesystem::path temporary;
  std::filesystem::file_time_type written;
  nlohmann::json map;
};

// The newest whole temporary file of file's saves, when it is not older than file itself.
std::optional<CutOff> newest_cut_off(const std::filesystem::path& file) {
  const auto dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  // An error here, as when file is missing, leaves no time to compare with, and then a temporary
  // file of any age will do.
  const auto current_time = std::filesystem::last_write_time(file, ec);
  const bool has_current = !ec;
  std::optional<CutOff> best;
  // The pattern wants ".tmp" right after the name, so temporary files of the ".prev" copy are left
  // out.
  for (const auto& name : list_files(dir, file.filename().string() + ".tmp*")) {
    const auto path = dir / name;
    auto text = read_file_bounded(path, kMaxStoreBytes, Links::refuse);
    auto map = text ? decode(*text) : std::nullopt;
    auto written = std::filesystem::last_write_time(path, ec);
    // Bringing in a save older than the current file would undo newer changes.
    if (!map || ec || (has_current && written < current_time)) continue;
    // Written in the same clock tick: the later of one game's saves has the higher number.
    if (!best || written > best->written || (written == best->written && name > best->temporary.filename().string()))
      best = CutOff{path, written, std::move(*map)};
  }
  return best;
}

}  // namespace

bool finish_cut_off_save(const std::filesystem::path& file) {
  auto cut = newest_cut_off(file);
  if (!cut) return false;
  // Going through save turns a good current file into the previous copy first. The map is already
  // in memory, so save may reuse the temporary name.
  const bool done = save(file, cut->map);
  std::error_code ec;
  // Removed only after success, so a failed attempt can be repeated at a later start.
  if (done) std::filesystem::remove(cut->temporary, ec);
  return done;
}

std::optional<nlohmann::json> load(const std::filesystem::path& file, std::size_t max_bytes, std::string* problem,
                                   bool* missing) {
  auto text = read_file_bounded(file, max_bytes, Links::refuse, problem, missing);
  if (!text) return std::nullopt;
  return decode(*text, problem);
}

Loaded load_with_previous(const std::filesystem::path& file, bool repair, std::size_t max_bytes) {
  Loaded out;
  bool missing = false;
  if ((out.map = load(file, max_bytes, &out.current_problem, &missing))) {
    out.from = Loaded::From::current;
    return out;
  }
  // A missing file is no damage: its problem text is cleared and nothing is set aside. A damaged
  // one is moved only when repair is asked for, and its problem text stays for the caller.
  if (missing)
    out.current_problem.clear();
  else if (repair)
    out.set_aside = set_aside(file);
  bool previous_missing = false;
  // Only read, never set aside, even with repair on.
  out.map = load(previous_copy(file), max_bytes, &out.previous_problem, &previous_missing);
  if (out.map)
    out.from = Loaded::From::previous;
  else if (previous_missing)
    out.previous_problem.clear();
  return out;
}

std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file) {
  auto numbers = damaged_numbers(file);
  // Goes past the highest number instead of filling gaps: with 1 and 3 present the next is 4. So a
  // higher number means a later file.
  long next = numbers.empty() ? 1 : numbers.back() + 1;
  std::filesystem::path target;
  for (;; ++next) {
    target = with_suffix(file, std::string(kDamagedTag) + std::to_string(next));
    if (rename_no_replace(file, target)) break;
    if (errno != EEXIST) return std::nullopt;
  }
  numbers.push_back(next);
  std::error_code ec;
  // Written as a sum because size() - kKeptDamaged would wrap when there are fewer files than
  // that. If 3 were kept, numbers 2 3 4 5 6 would lose 2 and 3. remove_all is used since a folder
  // may have been set aside.
  for (std::size_t i = 0; i + kKeptDamaged < numbers.size(); ++i)
    std::filesystem::remove_all(with_suffix(file, std::string(kDamagedTag) + std::to_string(numbers[i])), ec);
  return target;
}

int remove_leftovers(const std::filesystem::path& file) {
  const auto dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const std::string name = file.filename().string();
  int removed = 0;
  std::error_code ec;
  // Collected first, because it is unspecified whether a running directory iterator notices
  // removals.
  std::vector<std::filesystem::path> leftovers;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (name_matches(entry, name + ".tmp*") || name_matches(entry, name + ".prev.tmp*"))
      leftovers.push_back(it->path());
  }
  for (const auto& path : leftovers)
    if (std::filesystem::remove(path, ec)) ++removed;
  return removed;
}

}  // namespace rt::protected_store
