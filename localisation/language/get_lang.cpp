/*
 * Finds the device's language from the locale variables, unless a function registered in
 * FrameLinks answers instead.
 */
#include "localisation/language/get_lang.h"

#include <cctype>
#include <cstdlib>

#include "frame/FrameLinks.h"
#include "runtime/core/World.h"

namespace localisation {

std::string map_device_lang(std::string_view code) {
  if (code == "in") return "id";
  if (code == "iw" || code == "iv") return "he";
  return std::string(code);
}

std::string get_lang(rt::World& /*world*/) {
  // The first usable variable wins; an empty one counts as unset.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (!value || !*value) continue;
    std::string locale = value;
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
    // Only the first two letters matter: "pt_BR.UTF-8" gives "pt" and "iw_IL" gives "he". A value
    // that does not start with two letters passes the search on to the next variable.
    if (locale.size() >= 2 && std::isalpha(static_cast<unsigned char>(locale[0])) &&
        std::isalpha(static_cast<unsigned char>(locale[1])))
      return map_device_lang(std::string{static_cast<char>(std::tolower(locale[0])),
                                         static_cast<char>(std::tolower(locale[1]))});
  }
  return "en";
}

std::string device_language(rt::World& world) {
  const auto& link = world.state<frame::FrameLinks>().get_lang;
  return link ? link(world) : get_lang(world);
}

}  // namespace localisation
