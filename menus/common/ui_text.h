#pragma once
#include <string>
#include <string_view>

namespace rt {
class World;
}

namespace menus {

// The text of an interface code in the current language. The menus need one code so far,
// "car_menu_no_coins"; until the translated text table is in the build every language gets
// the English text, and an unknown code gives the code itself.
std::string ui_text(rt::World& world, std::string_view code);

}  // namespace menus
