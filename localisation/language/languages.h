#pragma once
#include <array>
#include <string_view>

namespace localisation {

// current_mod before any language has been chosen.
inline constexpr std::string_view kNoLanguage = "XX";
// The language every text falls back to.
inline constexpr std::string_view kEnglish = "en";

// The game's languages, as current_mod and the setting "lang" hold them.
inline constexpr std::array<std::string_view, 22> kLanguageCodes = {
    "en", "ru", "ar", "de", "es", "fa", "fr", "he", "hi", "id", "it",
    "ja", "ko", "nl", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"};

bool is_language_code(std::string_view code);

// The language's name in its own language, as its button shows it; "English" for a code the
// game does not have (a device language without texts still gets a readable button).
std::string_view get_lang_name(std::string_view code);

}  // namespace localisation
