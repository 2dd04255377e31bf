/*
 * Maps an interface code to its text, returning unknown codes unchanged.
 */
#include "menus/common/ui_text.h"

namespace menus {

std::string ui_text(rt::World& /*world*/, std::string_view code) {
  if (code == "car_menu_no_coins") return "Not enough coins";
  return std::string(code);
}

}  // namespace menus
