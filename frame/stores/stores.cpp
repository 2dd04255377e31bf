/*
 * Loads and saves the settings, update and progress maps that FrameState keeps in memory, and JSON
 * structures wrapped as text. All of them go through load_store and save_store: a load settles
 * earlier saves of the file, falls back to the previous copy and corrects wrong values, while a
 * save is refused when the folder is not writable and skipped when it would store nothing but
 * defaults. A write can fail after save_store has returned true, so such failures are logged at a
 * later load or save. cars_count must be set before the progress calls, which size their defaults
 * and checks by it.
 */
#include "frame/stores/stores.h"

#include <climits>
#include <system_error>

#include "frame/draw/Backend.h"
#include "frame/FrameState.h"
#include "frame/stores/store_values.h"
#include "runtime/core/Launch.h"
#include "runtime/core/World.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/JsonText.h"
#include "runtime/storage/ProtectedStore.h"
#include "runtime/storage/SaveWriter.h"
#include "runtime/storage/StoragePaths.h"

namespace frame {

namespace {

int number_or(const nlohmann::json& map, const char* key, int fallback) {
  auto it = map.find(key);
  // The bounds keep the cast in range: a stored 3000000000 comes back as 2147483647 instead of
  // wrapping.
  return it != map.end() ? static_cast<int>(whole_within(*it, INT_MIN, INT_MAX, fallback)) : fallback;
}

std::string text_or(const nlohmann::json& map, const char* key, const std::string& fallback) {
  auto it = map.find(key);
  return it != map.end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}

void log_load(rt::World& world, const std::string& file, const rt::protected_store::Loaded& loaded) {
  using From = rt::protected_store::Loaded::From;
  // Silent in the two ordinary cases: the current file loaded, or there was nothing to load and
  // nothing wrong, as on a first start.
  if (loaded.from == From::current || (loaded.current_problem.empty() && loaded.from == From::none)) return;
  std::string line = "store: " + file + " ";
  line += loaded.current_problem.empty() ? "is missing" : loaded.current_problem;
  if (loaded.set_aside) line += " (set aside as " + loaded.set_aside->filename().string() + ")";
  if (loaded.from == From::previous)
    line += "; loaded its previous good copy " + file + ".prev";
  else
    line += "; no good previous copy" + (loaded.previous_problem.empty() ? "" : " (it " + loaded.previous_problem + ")") +
            ", starting it afresh";
  world.log().line(line);
}

// The map a store reads as when neither its file nor the file's previous copy is there; none
// for a store that has no such map.
std::optional<nlohmann::json> reads_as_when_missing(rt::World& world, const std::string& file) {
  if (file == kSettingsFile) return default_settings();
  if (file == kUpdateFile) return default_update_store();
  if (file == kProgressFile) return default_progress(world.state<FrameState>().cars_count);
  return std::nullopt;
}

// A first start saves the defaults of several stores: while nothing of a store is on disc,
// its default map is already what the next launch reads, so writing it (and syncing it)
// would store nothing new.
bool nothing_new(rt::World& world, const std::string& file, const std::filesystem::path& path,
                 const nlohmann::json& map) {
  auto missing = reads_as_when_missing(world, file);
  if (!missing || map != *missing) return false;
  std::error_code ec;
  auto gone = [&](const std::filesystem::path& p) {
    return !std::filesystem::exists(std::filesystem::symlink_status(p, ec));
  };
  // A store that was ever there (its damaged files set aside included) is written afresh.
  return gone(path) && gone(rt::protected_store::previous_copy(path)) &&
         rt::list_files(path.parent_path(), path.filename().string() + ".damaged-*").empty();
}

std::vector<StoreValueRule> rules_of(rt::World& world, const std::string& file) {
  if (file == kSettingsFile) return settings_rules();
  if (file == kUpdateFile) return update_store_rules();
  if (file == kProgressFile) return progress_rules(world.state<FrameState>().cars_count);
  // With no rules repair_store_values changes nothing, so any other store comes back as it was
  // read.
  return {};
}

// Saves that failed after their call returned, said when the game next touches a store.
void log_late_failures(rt::World& world) {
  for (const auto& failed : world.state<rt::SaveWriter>().take_failures())
    world.log().line("store: could not save " + failed);
}

}  // namespace

nlohmann::json default_settings() {
  return {{"remote_group", 0}, {"rate", 0},         {"music", 1},     {"sound", 1},        {"lang", "XX"},
          {"run", 0},          {"tutor_puzzle", 0}, {"tutor_gas", 0}, {"tutor_action", 0}, {"tutor_wash", 0}};
}

nlohmann::json default_update_store() {
  return {{"flexible_start", 0}, {"immediate_start", 0}, {"last_showFlex", kNeverShown}};
}

nlohmann::json default_progress(int cars_count) {
  nlohmann::json cars = nlohmann::json::array();
  // Must match the flags in progress_rules: the first two cars get 0 and the others 1, so 14 cars
  // give two zeros and twelve ones.
  for (int i = 0; i < cars_count; ++i) cars.push_back(i < 2 ? 0 : 1);
  return {{"cars_progress", cars}, {"money", 0},          {"cur_car_ind", 0},
          {"cur_map_ind", 0},      {"cur_season_ind", 0}, {"maps_progress", {{"season", 0}, {"map", 0}}},
          {"new_season", -1}};
}

std::optional<nlohmann::json> load_store(rt::World& world, const std::string& file) {
  const auto& paths = world.state<rt::StoragePaths>();
  auto path = paths.save_file(file);
  if (!path) return std::nullopt;
  // Only the game that holds the folder tidies it: a second one leaves everything as it is.
  const bool repair = paths.writable();
  // Must come before the file is read: a save of it may still be under way, and create_progress
  // reads back right after it saves.
  world.state<rt::SaveWriter>().finish(*path);
  log_late_failures(world);
  if (repair && rt::protected_store::finish_cut_off_save(*path))
    world.log().line("store: finished the save of " + file + " that the last game could not end");
  if (repair)
    if (int n = rt::protected_store::remove_leftovers(*path))
      world.log().line("store: removed " + std::to_string(n) + " temporary file(s) of " + file +
                       " left by a save that was cut off");
  auto loaded = rt::protected_store::load_with_previous(*path, repair);
  log_load(world, file, loaded);
  if (!loaded.map) return std::nullopt;
  // Corrects the map in memory only, so a game that may not write gets usable values too: money of
  // -5 is handed on as 0.
  if (auto changed = repair_store_values(*loaded.map, rules_of(world, file)); !changed.empty())
    world.log().line("store: " + file + " held a wrong or out-of-range value in " + joined(changed) +
                     "; read as the nearest valid value or the default, saved so at the next save");
  return loaded.map;
}

// True means that the writer took the map or that there was nothing new to write; it does not
// prove that the data is on disc.
bool save_store(rt::World& world, const std::string& file, const nlohmann::json& map) {
  const auto& paths = world.state<rt::StoragePaths>();
  if (!paths.writable()) return false;  // said once at start: another game holds the folder
  auto path = paths.save_file(file);
  if (path && nothing_new(world, file, *path, map)) return true;
  // This reason stands when there is no path or the folder cannot be made, since save, which can
  // replace it, is then not called.
  std::string why = "the save folder cannot be made";
  log_late_failures(world);
  if (path && paths.ensure_save_dir() && world.state<rt::SaveWriter>().save(*path, map, &why)) return true;
  world.log().line("store: could not save " + file + " (" + why + ")");
  return false;
}

void save_settings(rt::World& world) { save_store(world, kSettingsFile, world.state<FrameState>().setting); }
void save_update_store(rt::World& world) { save_store(world, kUpdateFile, world.state<FrameState>().updMap); }

// Has to run before set_setting, which changes three keys of the loaded map and saves it whole; on
// an empty map the other settings would be lost.
void get_setting(rt::World& world) {
  auto& s = world.state<FrameState>();
  if (const auto& paths = world.state<rt::StoragePaths>(); !paths.writable()) {
    world.log().line("store: another game is using the save folder " + paths.save_dir().string() +
                     "; this one reads it and saves nothing");
    if (world.state<rt::Launch>().os == rt::kOsDesktop)
      backend(world).message_box("Hillhop is already running with these saves, so this window will not save any progress. "
              "Close it and carry on in the other one.");
  }
  s.setting = load_store(world, kSettingsFile).value_or(default_settings());
  if (auto upd = load_store(world, kUpdateFile)) {
    s.updMap = std::move(*upd);
    s.updMap["immediate_start"] = 0;
  } else {
    s.updMap = default_update_store();
  }
  // On a first start this map equals the defaults and nothing is on disc, so save_store writes no
  // file.
  save_update_store(world);
  s.music = number_or(s.setting, "music", 1);
  s.sound = number_or(s.setting, "sound", 1);
  s.current_mod = text_or(s.setting, "lang", "XX");
  // A first launch stores 1, which differs from the default 0 and so gets the settings written. A
  // count at the cap of 1000000000 becomes 1000000001, still within int, and the next load brings
  // it back to the cap.
  s.run_count = number_or(s.setting, "run", 0) + 1;
  s.setting["run"] = s.run_count;
  save_settings(world);
}

void set_setting(rt::World& world) {
  auto& s = world.state<FrameState>();
  s.setting["music"] = s.music;
  s.setting["sound"] = s.sound;
  s.setting["lang"] = s.current_mod;
  save_settings(world);
}

void save_progress(rt::World& world) {
  save_store(world, kProgressFile, world.state<FrameState>().progress_map);
}

void create_progress(rt::World& world) {
  auto& s = world.state<FrameState>();
  // On a first start the save below writes nothing and the load finds nothing, so the map then
  // comes from parsing its own text.
  s.progress_map = default_progress(s.cars_count);
  save_progress(world);
  // Go on with the store as a later launch will read it back (the numbers as read from the
  // text, when the defaults were not written at all).
  if (auto back = load_store(world, kProgressFile))
    s.progress_map = std::move(*back);
  else if (auto read = rt::parse_json(s.progress_map.dump()))
    s.progress_map = std::move(*read);
}

void load_progress(rt::World& world) {
  auto& s = world.state<FrameState>();
  if (auto map = load_store(world, kProgressFile)) {
    s.progress_map = std::move(*map);
    if (!s.progress_map.contains("new_season")) {
      // A stored map without the key gets 2, while a new one starts at -1. Once saved, the key is
      // present and this step is not repeated.
      s.progress_map["new_season"] = 2;
      save_progress(world);
    }
    return;
  }
  create_progress(world);
}

nlohmann::json save_struct(rt::World& world, const nlohmann::json& structure, const std::string& file) {
  // The whole structure becomes one string under "me", which load_struct parses again. The caller
  // gets the structure back even when the save failed.
  save_store(world, file, {{"me", structure.dump()}});
  return structure;
}

std::optional<nlohmann::json> load_struct(rt::World& world, const std::string& file) {
  auto map = load_store(world, file);
  if (!map || map->empty()) return std::nullopt;
  auto me = map->find("me");
  // The type is checked first because nlohmann json throws when a value that is not a string is
  // read as one.
  if (me == map->end() || !me->is_string()) return std::nullopt;
  return rt::parse_json(me->get<std::string>());
}

}  // namespace frame
