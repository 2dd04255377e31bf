/*
 * Looks up interface texts stored by key, with one code and text pair for each language. ui_text()
 * is the strict lookup that reports a gap, while get_text() fills it, first with English and then
 * with the key itself, logging the replacement.
 */
#include "localisation/text/ui_texts.h"

#include <array>
#include <utility>

#include "frame/FrameState.h"
#include "frame/logging.h"
#include "localisation/language/languages.h"
#include "runtime/core/World.h"

namespace localisation {

namespace {

struct UiText {
  std::string_view key;
  // Sized by the game's language list: more pairs than languages do not compile, and missing ones
  // are left as empty pairs.
  std::array<std::pair<std::string_view, std::string_view>, kLanguageCodes.size()> texts;
};

const UiText kUiTexts[] = {
    {"car_menu_no_coins",
     {{
         {"en", "Not enough coins"},
         {"ru", "Недостаточно монет"},
         {"ar", "لا يكفي العملات المعدنية"},
         {"de", "Nicht genug Münzen"},
         {"es", "No hay suficientes monedas"},
         {"fa", "سکه های کافی نیست"},
         {"fr", "Pas assez de pièces"},
         {"he", "לא מספיק מטבעות"},
         {"hi", "पर्याप्त सिक्के नहीं है"},
         {"id", "Tidak cukup koin"},
         {"it", "Non abbastanza monete"},
         {"ja", "コインが足りない"},
         {"ko", "동전이 충분하지 않습니다"},
         {"nl", "Niet genoeg munten"},
         {"pl", "Niewystarczająca liczba monet"},
         {"pt", "Moedas insuficientes"},
         {"ro", "Nu sunt suficiente monede"},
         {"th", "เหรียญไม่พอ"},
         {"tr", "Yeterli bozuk para yok"},
         {"uk", "Не вистачає монет"},
         {"vi", "Không đủ xu"},
         {"zh", "硬币不足"},
     }}},
};

const UiText* find_key(std::string_view key) {
  for (const auto& entry : kUiTexts)
    if (entry.key == key) return &entry;
  return nullptr;
}

}  // namespace

std::vector<std::string_view> ui_text_keys() {
  std::vector<std::string_view> keys;
  for (const auto& entry : kUiTexts) keys.push_back(entry.key);
  return keys;
}

std::optional<std::string_view> ui_text(std::string_view key, std::string_view lang) {
  if (const UiText* entry = find_key(key))
    for (const auto& [code, text] : entry->texts)
      if (code == lang && !text.empty()) return text;
  return std::nullopt;
}

std::string get_text(rt::World& world, std::string_view key) {
  return get_text(world, key, world.state<frame::FrameState>().current_mod);
}

std::string get_text(rt::World& world, std::string_view key, std::string_view lang) {
  if (auto text = ui_text(key, lang)) return std::string(*text);
  // Before a language is chosen this is the normal path: "car_menu_no_coins" gives "Not enough
  // coins" and nothing is logged.
  auto english = ui_text(key, kEnglish);
  if (!english) {
    frame::sd(world, "text: no text \"" + std::string(key) + "\"; showing the key");
    return std::string(key);
  }
  if (lang != kNoLanguage)
    frame::sd(world, "text: \"" + std::string(key) + "\" has no \"" + std::string(lang) + "\" text; English instead");
  return std::string(*english);
}

}  // namespace localisation
