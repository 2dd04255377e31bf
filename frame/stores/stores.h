#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace rt {
class World;
}

namespace frame {

inline constexpr const char* kSettingsFile = "setting.json";
inline constexpr const char* kUpdateFile = "upd.map";
inline constexpr const char* kProgressFile = "progress.map";
// "last_showFlex" when no flexible update prompt was ever closed.
inline constexpr const char* kNeverShown = "2001-06-12 10:49:15";

nlohmann::json default_settings();
nlohmann::json default_update_store();
nlohmann::json default_progress(int cars_count);

// Loads the settings and update stores, counts this launch and sets the sound switches and
// the language from them.
void get_setting(rt::World& world);
// Stores music, sound and current_mod and saves the settings.
void set_setting(rt::World& world);
void save_settings(rt::World& world);
void save_update_store(rt::World& world);

void load_progress(rt::World& world);
void create_progress(rt::World& world);
void save_progress(rt::World& world);

// A structure saved as JSON text under the key "me" of a protected store.
nlohmann::json save_struct(rt::World& world, const nlohmann::json& structure, const std::string& file);
// The structure, or none when the file does not load, is empty or holds no readable structure.
std::optional<nlohmann::json> load_struct(rt::World& world, const std::string& file);

// A store by its file name: the current file, else its previous good copy, with wrong values
// put right; none when neither loads. A damaged file is set aside as "<name>.damaged-<n>"
// before the game writes a new one, and temporary files of cut-off saves are removed.
std::optional<nlohmann::json> load_store(rt::World& world, const std::string& file);
bool save_store(rt::World& world, const std::string& file, const nlohmann::json& map);

}  // namespace frame
