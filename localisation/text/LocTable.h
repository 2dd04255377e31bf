#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class World;
}

namespace localisation {

// The dialog texts of the current language as the instance that makes the dialog text images
// keeps them: the keys in their fixed order and, at the same positions, their texts. The
// owning instance lives for the run, so the table does too.
struct LocTable {
  std::vector<std::string> loc_key;
  std::vector<std::string> loc_val;
};

// Fills both lists, the texts from current_mod's column (English where it has none).
void tuvra_loc_text(rt::World& world, LocTable& table);
// After the language may have changed: the texts again from current_mod; the keys stay.
void tuvra_change_loc(rt::World& world, LocTable& table);
// The text at key's position. Never empty: a key the lists lack logs a line and reads the
// English text, or shows the key when there is none.
std::string tuvra_get_loc_text(rt::World& world, const LocTable& table, std::string_view key);

}  // namespace localisation
