#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/dialogs/dlg.h"
#include "frame/dialogs/dlg_btn.h"
#include "frame/dialogs/dlg_text.h"
#include "frame/screens/room_numbers.h"
#include "frame/stores/stores.h"
#include "localisation/screen/btn_lang.h"
#include "runtime/gfx/Renderer.h"
#include "services/ServicesGame.h"
#include "services/ServicesState.h"
#include "services/host/service_host.h"
#include "support/GameHarness.h"

namespace services {
namespace {

// The game on screen with its built data.
support::GameOptions on_screen() {
  support::GameOptions o;
  o.built_data = true;
  o.graphics = true;
  return o;
}

// The host's dialog text images read the language current when it is made; the download
// buttons of the first-start dialog stay English.
TEST(HostTexts, CaptionsComeFromTheDialogTextsOfTheLanguage) {
  struct Case {
    const char* lang;
    const char* exit;
    const char* rate_text;
    const char* ok;
  };
  const Case cases[] = {
      {"de", "Bist du sicher, dass du aufhören willst?", "Gefällt dir unser Spiel?\nBewerte es!", "Ok"},
      {"ja", "Are you sure you want to quit?", "Like our game?\nRate it!", "Ok"},
      {"ar", "هل أنت واثق من أنك تريد الاغلاق؟", "هل أعجبتك لعبتنا؟\nاترك لنا تقييما!", "حسنا"},
      {"XX", "Are you sure you want to quit?", "Like our game?\nRate it!", "Ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    support::GameHarness g;
    g.state().current_mod = c.lang;
    auto& host = g.world().create<service_host>(0, 0);
    EXPECT_EQ(host.caption(14), c.exit);
    EXPECT_EQ(host.caption(11), c.rate_text);
    EXPECT_EQ(host.caption(7), c.ok);
    EXPECT_EQ(host.caption(20), host.caption(8));
    EXPECT_EQ(host.caption(17), "retry download");
    EXPECT_EQ(host.caption(19), "select another language");
    EXPECT_EQ(host.caption(5), "");
  }
}

// The exit dialog as a player with a stored language meets it, for people to look at.
TEST(HostTexts, ExitDialogInEachScript) {
  std::filesystem::create_directories("screenshots");
  for (const char* lang : {"ar", "fa", "hi", "th", "ja", "ru", "he"}) {
    SCOPED_TRACE(lang);
    support::GameHarness g(on_screen());
    g.state().current_mod = lang;
    frame::set_setting(g.world());
    g.enter(frame::room::start_room);
    rt::Harness& h = g.h();
    ASSERT_TRUE(test::settle_in(g, frame::room::menu));
    h.step();
    h.back_key();
    h.step(2);
    ASSERT_TRUE(g.world().exists<frame::dlg>());
    EXPECT_EQ(g.state().current_mod, lang);
    ASSERT_TRUE(h.screenshot(std::string("screenshots/exit_dialog_") + lang + ".png"));
  }
}

const int kUsedEntries[] = {3, 6, 7, 8, 10, 11, 14, 17, 18, 19, 20};

DialogTexts& texts(support::GameHarness& g) { return g.world().state<ServicesState>().spr_text; }

bool sprite_exists(support::GameHarness& g, int id) { return rt::Renderer::of(g.world())->sprites().exists(id); }

// The exit dialog opened and built in the room now; its text and its button.
struct ExitDialog {
  frame::dlg_text* text = nullptr;
  frame::dlg_btn* ok = nullptr;
};
ExitDialog open_exit(support::GameHarness& g) {
  frame::open_dialog(g.world(), "exit");
  g.h().step(2);
  ExitDialog d;
  g.world().each<frame::dlg_text>([&](frame::dlg_text& t) { d.text = &t; });
  g.world().each<frame::dlg_btn>([&](frame::dlg_btn& b) { d.ok = &b; });
  return d;
}

// A rebuild deletes every image it replaces: entries taken before it resolve to nothing, and a
// dialog that is open over it draws the new images, never the deleted ones.
TEST(HostTexts, RebuildRetiresEveryEntryTakenBefore) {
  support::GameHarness g(on_screen());
  g.state().current_mod = "en";
  auto& host = g.world().create<service_host>(0, 0);
  host.persistent = true;
  g.enter(frame::room::menu);
  std::vector<DialogTexts::Ref> before;
  for (int i : kUsedEntries) {
    before.push_back(texts(g).take(i));
    ASSERT_TRUE(sprite_exists(g, before.back().image)) << i;
  }
  ExitDialog open = open_exit(g);
  ASSERT_TRUE(open.text && open.ok);
  EXPECT_EQ(open.text->spr_text, before[6].image);

  g.state().current_mod = "de";
  host.renew_dialog_texts();
  for (const auto& ref : before) {
    SCOPED_TRACE(ref.index);
    EXPECT_FALSE(sprite_exists(g, ref.image));
    EXPECT_EQ(texts(g).image(ref), -1);
    EXPECT_TRUE(sprite_exists(g, texts(g).image(ref.index)));
  }
  g.h().step();
  EXPECT_EQ(open.text->spr_text, texts(g).image(14));
  EXPECT_EQ(open.ok->spr, texts(g).image(7));
  EXPECT_EQ(host.caption(14), "Bist du sicher, dass du aufhören willst?");
  EXPECT_EQ(host.caption(18), "start en language");
}

localisation::btn_lang* language_button(support::GameHarness& g, const std::string& code) {
  for (auto* b : g.world().all<localisation::btn_lang>())
    if (b->locale == code) return b;
  return nullptr;
}

// The player taps a language on the language screen and is back at the menu: the exit dialog
// there speaks it. The texts are made once for a change, and not at all when the language
// stays, whatever rooms come after.
TEST(HostTexts, LeavingTheLanguageScreenShowsTheNewLanguage) {
  struct Case {
    const char* chosen;
    int rebuilds;
    const char* exit;
  };
  const Case cases[] = {
      {"de", 1, "Bist du sicher, dass du aufhören willst?"},
      {"en", 0, "Are you sure you want to quit?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    support::GameHarness g(on_screen());
    g.state().current_mod = "en";
    frame::set_setting(g.world());
    g.enter(frame::room::start_room);
    ASSERT_TRUE(test::settle_in(g, frame::room::menu));
    const DialogTexts::Ref english = texts(g).take(14);
    const int generation = texts(g).generation();
    ASSERT_TRUE(test::go(g, frame::room::langSel));
    const auto* button = language_button(g, c.chosen);
    ASSERT_TRUE(button);
    g.h().tap(0, button->x, button->y, false);
    ASSERT_TRUE(test::settle_in(g, frame::room::menu));
    ASSERT_TRUE(test::go(g, frame::room::vehicle_choose));
    ASSERT_TRUE(test::go(g, frame::room::menu));
    EXPECT_EQ(g.state().current_mod, c.chosen);
    EXPECT_EQ(texts(g).generation() - generation, c.rebuilds);
    EXPECT_EQ(texts(g).image(english) == -1, c.rebuilds > 0);
    auto* host = g.world().the<service_host>();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->texts_language(), c.chosen);

    g.h().step();
    g.h().back_key();
    g.h().step(2);
    frame::dlg_text* text = nullptr;
    g.world().each<frame::dlg_text>([&](frame::dlg_text& t) { text = &t; });
    ASSERT_TRUE(text);
    EXPECT_EQ(text->spr_text, texts(g).image(14));
    EXPECT_EQ(host->caption(14), c.exit);
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(
        g.h().screenshot(std::string("screenshots/exit_dialog_after_language_screen_") + c.chosen + ".png"));
  }
}

}  // namespace
}  // namespace services
