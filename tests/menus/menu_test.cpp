#include <gtest/gtest.h>

#include <functional>

#include "MenusGame.h"
#include "frame/buttons/btnBack.h"
#include "frame/buttons/btn_play.h"
#include "localisation/screen/btn_loc_back.h"
#include "menus/menu/btnParental.h"
#include "menus/menu/lang_menu.h"
#include "menus/menu/prize_claw_btn.h"
#include "menus/stand_in/menu_return_btn.h"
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

TEST(Menu, EachButtonLeadsToItsRoomAndTheBackButtonReturns) {
  MenusGame g;
  struct Case {
    const char* what;
    std::function<frame::btn*(MenusGame&)> button;
    int room;
  };
  const Case cases[] = {
      {"parental (no gate in the build)", [](MenusGame& m) { return find<btnParental>(m); }, frame::room::parental},
      {"language (no gate in the build)", [](MenusGame& m) { return find<lang_menu>(m); }, frame::room::langSel},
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

TEST(Menu, AnAgeCheckRequestDetoursOnceAndThePlainAgeRoomReturns) {
  MenusGame g;
  auto& show = g.world().state<services::ServicesState>().show_age_window;
  show = 1;
  g.go(frame::room::vehicle_choose);
  ASSERT_TRUE(g.go(frame::room::menu) || g.world().room() == frame::room::age_input);
  g.h().step(2);
  EXPECT_EQ(g.world().room(), frame::room::age_input);
  EXPECT_EQ(show, 2);
  EXPECT_EQ(g.world().count<frame::btn>(), 1);  // nothing of the menu was built

  auto* ok = find<menu_return_btn>(g);
  ASSERT_NE(ok, nullptr);
  g.press_button(ok->x, ok->y);
  g.h().step();
  EXPECT_EQ(g.world().room(), frame::room::menu);
  EXPECT_FALSE(g.world().exists<frame::swap_room>());  // a plain change, no transition
  EXPECT_NE(find<btnParental>(g), nullptr);
  EXPECT_EQ(g.world().count<frame::btn>(), 4);

  // Once a run: the next entry builds the menu.
  g.go(frame::room::vehicle_choose);
  EXPECT_TRUE(g.go(frame::room::menu));
  EXPECT_EQ(g.world().count<frame::btn>(), 4);
}

}  // namespace
}  // namespace menus::test
