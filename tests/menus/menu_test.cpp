#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "MenusGame.h"
#include "frame/buttons/btnBack.h"
#include "frame/buttons/btn_play.h"
#include "frame/text/text_images.h"
#include "frame/view/sprite_geometry.h"
#include "localisation/language/languages.h"
#include "localisation/screen/btn_loc_back.h"
#include "menus/menu/btnParental.h"
#include "menus/menu/lang_menu.h"
#include "menus/menu/prize_claw_btn.h"
#include "services/ServicesState.h"

namespace menus::test {
namespace {

template <class T>
T* find(MenusGame& g) {
  return g.world().first<T>();
}

// The way back of the room entered: the language screen has one of its own.
frame::btn* back_button(MenusGame& g) {
  if (auto* back = find<frame::btnBack>(g)) return back;
  return find<localisation::btn_loc_back>(g);
}

// The parental and language buttons open the parental gate first: parental_flow_test.cpp.
TEST(Menu, EachButtonLeadsToItsRoomAndTheBackButtonReturns) {
  MenusGame g;
  struct Case {
    const char* what;
    std::function<frame::btn*(MenusGame&)> button;
    int room;
  };
  const Case cases[] = {
      {"prize claw", [](MenusGame& m) { return find<prize_claw_btn>(m); }, frame::room::prize_claw},
      {"play", [](MenusGame& m) { return find<frame::btn_play>(m); }, frame::room::vehicle_choose},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame::btn* b = c.button(g);
    ASSERT_NE(b, nullptr);
    g.press_button(b->x, b->y);
    ASSERT_TRUE(g.settle_in(c.room));
    auto* back = back_button(g);
    ASSERT_NE(back, nullptr);
    g.h().tap(0, back->x, back->y, back->mt_gui == 1);  // the claw's stands on the GUI layer
    g.h().step(10);
    ASSERT_TRUE(g.settle_in(frame::room::menu));
  }
}

TEST(Menu, TheLanguageButtonStandsInFromTheRightEdge) {
  MenusGame g;
  auto* lang = find<lang_menu>(g);
  ASSERT_NE(lang, nullptr);
  EXPECT_DOUBLE_EQ(lang->x, 896);
  EXPECT_DOUBLE_EQ(lang->y, 64);
}

// The language button names the language in use in its own words, on one line in the room
// right of its globe, for every language of the game and for none chosen yet.
TEST(Menu, TheLanguageButtonShowsTheLanguagesOwnName) {
  MenusGame g;
  std::filesystem::create_directories("screenshots");
  std::vector<std::string_view> codes(localisation::kLanguageCodes.begin(),
                                      localisation::kLanguageCodes.end());
  codes.push_back(localisation::kNoLanguage);
  for (std::string_view code : codes) {
    SCOPED_TRACE(code);
    g.state().current_mod = std::string(code);
    if (auto* shown = find<lang_menu>(g)) shown->destroy();
    auto* lang = &g.world().create<lang_menu>(928, 64);
    const rt::OwnedSprite one_line =
        frame::_text_to_sprite(g.world(), localisation::get_lang_name(code), 24, frame::kCaptionStyle, 0);
    const auto shown = frame::image_info(g.world(), lang->text_spr.id());
    const auto expected = frame::image_info(g.world(), one_line.id());
    const auto button = frame::image_info(g.world(), lang->sprite_index);
    ASSERT_TRUE(shown && expected && button);
    EXPECT_LE(shown->height, expected->height);  // never wrapped
    EXPECT_GE(shown->width, expected->width * 0.75);
    const double left = lang->x - button->width / 2.0;
    EXPECT_GE(lang->name_x() - shown->width / 2.0, left + lang_menu::kNameLeft * button->width);
    EXPECT_LE(lang->name_x() + shown->width / 2.0, left + lang_menu::kNameRight * button->width);
    g.h().step();
    EXPECT_TRUE(g.h().screenshot("screenshots/menus_language_button_" + std::string(code) + ".png"));
  }
}

// The detour to the age gate: age_gate_flow_test.cpp.

}  // namespace
}  // namespace menus::test
