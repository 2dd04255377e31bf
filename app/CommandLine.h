#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<long> frames;  // stop after this many frames
  std::optional<int> until_shown;  // stop after the first frame that shows this room fully
  std::string save_dir;        // empty: the default save folder
  std::string data_dir;        // empty: found beside the executable
  std::optional<std::uint64_t> seed;
  int os = 0;                  // 0 desktop, 3 iOS, 4 Android
  std::string script;          // a file of touches, keys, waits and screenshots
  std::string screenshot;      // PNG written after the last frame
  bool help = false;
  bool developer = false;      // the developer keys, the coin prompt and the layout editor
  std::vector<std::string> sdk;          // scripted platform services ("no_fetch", "banner_fail")
  std::vector<std::string> passthrough;  // items the game reads itself ("-game <file>")
};

struct ParseError {
  std::string message;
};

std::variant<Options, ParseError> parse_command_line(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
