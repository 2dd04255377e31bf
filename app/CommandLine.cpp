/*
 * Turns the argument list into an Options, or into a ParseError for the first argument that does
 * not fit. The parser walks the list once from left to right, and an option with a value moves the
 * loop's index past that value. Nothing is printed or applied here; the caller shows the message
 * and the usage text. When a single-valued option is repeated the last one wins, while --sdk and
 * -game add to their lists.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <sstream>

#include "platform/sdk_script.h"

namespace app {

namespace {

// The whole text has to be the number: from_chars alone would take "12x" as 12, so the end is
// compared too. Empty text and values too large for T fail through ec.
template <class T>
bool parse_number(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The numbers are the ones Options::os lists. Case matters, so "iOS" gives none.
std::optional<int> os_code(const std::string& name) {
  if (name == "desktop") return 0;
  if (name == "ios") return 3;
  if (name == "android") return 4;
  return std::nullopt;
}

}  // namespace

std::string usage() {
  return "usage: hillhop [options]\n"
         "  --headless            run without a window (offscreen rendering, silent audio)\n"
         "  --frames N            stop after N frames\n"
         "  --until-shown ROOM    stop after the first frame that shows room ROOM with no screen\n"
         "                        change under way (12: the menu)\n"
         "  --script FILE         play a script of touches, keys, waits and screenshots\n"
         "  --screenshot PNG      save the last frame as PNG when the run ends\n"
         "  --save-dir DIR        keep saves in DIR instead of $XDG_DATA_HOME/hillhop\n"
         "  --data-dir DIR        read the game's data from DIR\n"
         "  --seed N              seed the random generator with N\n"
         "  --os desktop|android|ios\n"
         "                        behave as on that system (default desktop)\n"
         "  --developer           for the game's makers: the developer keys, the coin prompt (M)\n"
         "                        and the dialog layout editor (Tab in a dialog)\n"
         "  --sdk WHAT[,WHAT...]  script the stand-ins of the phone services, with any of\n"
         "                        " + sdk::sdk_script_names() + "\n"
         "  --help                show this text\n";
}

std::variant<Options, ParseError> parse_command_line(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // An option's value is never the next option: "--save-dir --headless" is a missing value,
    // not a folder named "--headless".
    auto value = [&](std::string& out) -> bool {
      // A failure leaves both i and out as they were. -game is named because its single dash
      // passes the "--" test; other single dashes are let through, so "--frames -5" takes -5 and
      // fails the range check.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0 || args[i + 1] == "-game") return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on, so a wrong option further along still gives an error instead of the help.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--developer") {
      o.developer = true;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v) || !parse_number(v, n) || n < 0) return ParseError{"--frames needs a whole number of 0 or more"};
      o.frames = n;
    } else if (a == "--until-shown") {
      int room = 0;
      if (!value(v) || !parse_number(v, room) || room < 0) return ParseError{"--until-shown needs a room number"};
      o.until_shown = room;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v) || !parse_number(v, n)) return ParseError{"--seed needs a whole number"};
      o.seed = n;
    } else if (a == "--os") {
      if (!value(v) || !os_code(v)) return ParseError{"--os needs desktop, android or ios"};
      o.os = *os_code(v);
    } else if (a == "--save-dir" || a == "--data-dir" || a == "--script" || a == "--screenshot") {
      std::string& field = a == "--save-dir"   ? o.save_dir
                           : a == "--data-dir" ? o.data_dir
                           : a == "--script"   ? o.script
                                               : o.screenshot;
      // An empty path is refused because an empty field in Options means that the option was not
      // given.
      if (!value(field) || field.empty()) return ParseError{a + " needs a path"};
    } else if (a == "--sdk") {
      if (!value(v)) return ParseError{"--sdk needs one or more of " + sdk::sdk_script_names()};
      std::stringstream items(v);
      for (std::string item; std::getline(items, item, ',');) {
        if (!sdk::knows_sdk_script(item)) return ParseError{"--sdk does not know " + item};
        o.sdk.push_back(item);
      }
    } else if (a == "-game") {
      // Unlike value(), this takes the next argument whatever it looks like, even one that starts
      // with "--", and accepts -game as the last argument.
      o.passthrough.push_back(a);
      if (i + 1 < args.size()) o.passthrough.push_back(args[++i]);
    } else {
      return ParseError{"unknown option: " + a};
    }
  }
  return o;
}

}  // namespace app
