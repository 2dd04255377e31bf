#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class World;

// What the desktop helpers keep per world; tests and scripts answer prompts through it.
struct DesktopState {
  // When set, prompts take their answer from here instead of asking.
  std::function<std::optional<long long>(const std::string& caption, long long initial)> prompt_answer;
  std::vector<std::string> opened_urls;  // every address handed to the system, in order
  struct Message {
    std::string text;
    std::uint64_t until_frame = 0;
  };
  std::vector<Message> messages;  // shown now
};

// A message over the screen for a few seconds; the game goes on meanwhile. Also logged.
void show_message(World& world, std::string text);
// Asks for a whole number, pre-filled with initial, and waits for the answer (an in-game
// box: digits, Enter or OK, Escape or Cancel). None when cancelled, and in a headless run
// that has no answer ready.
std::optional<long long> prompt_integer(World& world, const std::string& caption, long long initial);
// Opens a web or mail address with the system's handler. Other kinds of address are refused
// (false, one log line); headless runs only record it.
bool open_url(World& world, const std::string& url);

// Draws the messages of show_message; installed with the display.
void install_desktop_overlay(World& world);

}  // namespace rt
