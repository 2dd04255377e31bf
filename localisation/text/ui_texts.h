#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class World;
}

namespace localisation {

// The short interface texts, by key, in every language of the game.
std::vector<std::string_view> ui_text_keys();
// The text the table holds for key in lang (one of the game's codes), if it holds one.
std::optional<std::string_view> ui_text(std::string_view key, std::string_view lang);

// The text of key in lang, or in current_mod. "XX" (none chosen yet) reads English; a language
// the game lacks reads English and logs a line; a key the table lacks shows the key itself and
// logs a line, so no caption ever comes out empty.
std::string get_text(rt::World& world, std::string_view key);
std::string get_text(rt::World& world, std::string_view key, std::string_view lang);

}  // namespace localisation
