#include <gtest/gtest.h>

#include <functional>

#include "MenusGame.h"
#include "frame/buttons/btnBack.h"
#include "frame/buttons/btn_play.h"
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

// The detour to the age gate: age_gate_flow_test.cpp.

}  // namespace
}  // namespace menus::test
