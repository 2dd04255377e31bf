/*
 * Keeps dialog texts in two parallel lists joined by position, so loc_val must be rebuilt from
 * loc_key and never reordered alone. Filling sets the keys first, then shares the language-change
 * path for the texts.
 */
#include "localisation/text/LocTable.h"

#include <algorithm>

#include "frame/FrameState.h"
#include "frame/logging.h"
#include "localisation/language/languages.h"
#include "localisation/text/dialog_texts.h"
#include "runtime/core/World.h"

namespace localisation {

void tuvra_loc_text(rt::World& world, LocTable& table) {
  table.loc_key.assign(kDialogTextKeys.begin(), kDialogTextKeys.end());
  tuvra_change_loc(world, table);
}

void tuvra_change_loc(rt::World& world, LocTable& table) {
  const std::string& lang = world.state<frame::FrameState>().current_mod;
  log_language_without_texts(world, lang);
  std::vector<std::string> texts;
  // An unknown key stands in as its own text, which keeps one value for each key.
  for (const auto& key : table.loc_key) texts.emplace_back(dialog_text(key, lang).value_or(key));
  table.loc_val = std::move(texts);
}

std::string tuvra_get_loc_text(rt::World& world, const LocTable& table, std::string_view key) {
  auto at = std::find(table.loc_key.begin(), table.loc_key.end(), key);
  auto index = static_cast<std::size_t>(at - table.loc_key.begin());
  // The size check covers a table whose keys are set but whose texts are not yet filled.
  if (at != table.loc_key.end() && index < table.loc_val.size() && !table.loc_val[index].empty())
    return table.loc_val[index];
  frame::sd(world, "text: no dialog text \"" + std::string(key) + "\" in the table");
  return std::string(dialog_text(key, kEnglish).value_or(key));
}

}  // namespace localisation
