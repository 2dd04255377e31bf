#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Whole text files, line splitting, existence and listing.

// A regular file of at most kMaxMapBytes (the largest kind the game reads).
std::optional<std::string> read_text_file(const std::filesystem::path& file);

// Size limits fit for each kind of file the game reads, so a huge or endless file is refused
// before it is held in memory.
inline constexpr std::size_t kMaxStoreBytes = 1u << 20;
inline constexpr std::size_t kMaxRecordBytes = 256u << 10;   // a car record, a script, a table
inline constexpr std::size_t kMaxListBytes = 16u << 20;      // the asset list, a curve or skeleton file
inline constexpr std::size_t kMaxMapBytes = 64u << 20;       // a track file with its vertices

enum class Links { follow, refuse };

// The whole of a regular file of at most max_bytes, or none with the reason in *problem
// ("is missing", "is a folder", "is a link", "is 5000000 bytes, above the limit of ...", or the
// system's error text). With Links::refuse a symbolic link is never followed. *missing tells a
// file that is simply not there from a damaged one.
std::optional<std::string> read_file_bounded(const std::filesystem::path& file, std::size_t max_bytes,
                                             Links links, std::string* problem = nullptr,
                                             bool* missing = nullptr);
// Whether a write also syncs its folder, which makes the rename last. A caller that writes
// another file in the same folder right after may leave it to that write's sync.
enum class FolderSync { now, by_next_write };

// Replaces the whole file through a synced temporary file (created exclusively, never through a
// link) and a rename, which replaces a link in file's place rather than its target. On failure
// *error names the step and the system's reason.
bool write_text_file(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr,
                     FolderSync folder = FolderSync::now);
// The two halves of write_text_file for a writer that syncs later: first the whole text into
// temporary, made exclusively (never through a link) and not synced, so that it reaches the
// system at once; later temporary synced and renamed over file. On failure *error names the
// step and the system's reason, and temporary is removed.
bool write_unsynced(const std::filesystem::path& temporary, std::string_view text, std::string* error = nullptr);
bool sync_and_rename(const std::filesystem::path& temporary, const std::filesystem::path& file,
                     std::string* error = nullptr);
bool file_exists(const std::filesystem::path& file);

// A text split into lines without their line ends, remembering how it was written, so that
// join_lines(split_lines(t)) == t for a text whose lines end alike.
struct TextLines {
  std::vector<std::string> lines;
  std::string eol = "\r\n";      // the first line end found, or CR LF
  bool ends_with_eol = true;     // whether the last line had one
};
TextLines split_lines(std::string_view text);
std::string join_lines(const TextLines& text);

// Regular files in dir whose names match pattern ('*' any run, '?' one character), sorted
// by name; empty when dir is missing.
std::vector<std::string> list_files(const std::filesystem::path& dir, std::string_view pattern);
// Sub-folders of dir, sorted by name.
std::vector<std::string> list_dirs(const std::filesystem::path& dir);
bool name_matches(std::string_view name, std::string_view pattern);

}  // namespace rt
