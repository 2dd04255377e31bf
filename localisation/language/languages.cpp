/*
 * Checks language codes and finds the names shown for them. A language has to stand both in
 * kLanguageCodes and in the table here: with the code alone it is accepted but shown as "English".
 */
#include "localisation/language/languages.h"

#include <algorithm>
#include <utility>

namespace localisation {

namespace {

// The Persian and Hebrew names carry their vowel marks.
const std::pair<std::string_view, std::string_view> kOwnNames[] = {
    {"en", "English"},
    {"ru", "Русский"},
    {"ar", "العربية"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fa", "فارْسِى"},
    {"fr", "Français"},
    {"he", "עִבְרִית"},
    {"hi", "हिन्दी"},
    {"id", "Indonesia"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"ro", "Română"},
    {"th", "ภาษาไทย"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
    {"vi", "Tiếng Việt"},
    {"zh", "汉语"},
};

}  // namespace

// The match is exact, so "EN" and kNoLanguage are both refused.
bool is_language_code(std::string_view code) {
  return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

// The result points into string literals, so it stays valid after the call.
std::string_view get_lang_name(std::string_view code) {
  for (const auto& [lang, name] : kOwnNames)
    if (lang == code) return name;
  return "English";
}

}  // namespace localisation
