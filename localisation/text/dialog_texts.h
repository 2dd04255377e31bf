#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class World;
}

namespace localisation {

// The captions of the shared dialogs and of the rate and other-games buttons, in this order.
inline constexpr std::array<std::string_view, 8> kDialogTextKeys = {
    "exit", "leave_feedback", "like_game", "no_internet", "ok", "other_games", "rate_it", "rate_us"};

// Whether lang has dialog texts of its own; the others (Hebrew, Japanese and Korean among
// them) read the English ones.
bool has_dialog_column(std::string_view lang);
// The dialog text of key for lang, English where lang has no column of its own; none for a
// key outside kDialogTextKeys.
std::optional<std::string_view> dialog_text(std::string_view key, std::string_view lang);

// Logs a line when lang is neither one of the game's languages nor "XX" (none chosen yet).
void log_language_without_texts(rt::World& world, std::string_view lang);

// The dialog text of key in current_mod, never empty: a key outside the table shows itself
// and logs a line.
std::string current_dialog_text(rt::World& world, std::string_view key);

}  // namespace localisation
