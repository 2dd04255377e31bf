#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>  // Loaded holds a map
#include <optional>
#include <string>
#include <vector>

#include "runtime/storage/Files.h"

namespace rt {

// The protected save of a whole string-keyed map.
//
// On disk: one header line "hillhop-store 1 <checksum>" and the map as JSON. A save first
// copies the current file, when it checks out, to "<name>.prev" (written and synced), then
// writes the new map to a temporary file that is synced and renamed over the old one. So a
// crash at any moment leaves the old store or the new one, and a file damaged later (a power
// cut, a full disc, an editor) still leaves the copy before it. A file that already holds what
// it would be given is not written again.
namespace protected_store {

// Damaged files set aside ("<name>.damaged-<n>", n counting up) kept per store.
inline constexpr int kKeptDamaged = 5;

bool save(const std::filesystem::path& file, const nlohmann::json& map, std::string* error = nullptr);
// The current file's text when it checks out: the one a save may keep as the previous copy.
std::optional<std::string> good_current(const std::filesystem::path& file);

// A save in two steps, for a writer that syncs off the caller's thread: the caller writes the
// encoded map to a temporary file of its own beside file (write_unsynced), and commit later
// keeps the current file as the previous copy, syncs the temporary file and renames it over
// file, exactly as save does. Without written, commit is the save of an unchanged map: it only
// brings the previous copy up to date.
bool commit(const std::filesystem::path& file, const std::optional<std::filesystem::path>& written,
            std::string* error = nullptr);
// A crash of the game between the two steps leaves a whole temporary file newer than file; this
// finishes its save (a later start calls it before reading file) and says whether there was one.
// Cut-off or older temporary files are left to remove_leftovers.
bool finish_cut_off_save(const std::filesystem::path& file);

// The current file only; none when it is missing, damaged, a link or above max_bytes.
std::optional<nlohmann::json> load(const std::filesystem::path& file, std::size_t max_bytes = kMaxStoreBytes,
                                   std::string* problem = nullptr, bool* missing = nullptr);

struct Loaded {
  enum class From { current, previous, none };
  std::optional<nlohmann::json> map;
  From from = From::none;
  std::string current_problem;   // why the current file was not used (empty when it was, or missing)
  std::string previous_problem;  // why the previous copy was not used, when it was tried
  std::optional<std::filesystem::path> set_aside;  // where the damaged current file went
};

// The current file, else its previous good copy. With repair, a damaged current file (a link
// or a folder in its place included) is moved aside first, so the next save writes afresh.
Loaded load_with_previous(const std::filesystem::path& file, bool repair,
                          std::size_t max_bytes = kMaxStoreBytes);

std::filesystem::path previous_copy(const std::filesystem::path& file);
// Moves file (whatever it is: a damaged store, a link, a folder) to the next free
// "<name>.damaged-<n>" and drops the oldest beyond kKeptDamaged; the new name, or none.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file);
// Temporary files of file's saves that a killed game left behind; removes them and says how
// many went. Only for a game that holds the save folder.
int remove_leftovers(const std::filesystem::path& file);

// The text a store file holds for map (exposed for the fuzz target and tests).
std::string encode(const nlohmann::json& map);
// A store file around any body text, with the checksum that body needs.
std::string seal(std::string_view body);
std::optional<nlohmann::json> decode(std::string_view text, std::string* problem = nullptr);

}  // namespace protected_store
}  // namespace rt
